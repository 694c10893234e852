#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/UIManager.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/PopupInteriorShopInfo.h"
#include "game/interior/SelectScroll_Shop.h"
#include "game/interior/SelectScroll_Shop2.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/WidgetSlotsFixture.h"

using engine::InputEvent;

namespace {

// Three deco pickers' worth: one open on two walls, with the shop's info panel behind it.
class Shop2Test : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    engine::GameObject* panel = engine::GameObject::Create("InfoPanel", canvas, true);
    info = panel->AddComponent<game::PopupInteriorShopInfo>();
    game::StoreManager::instance()->m_interiorStorePopup = panel;
    picker = game::SelectScroll_Shop2::Layout(canvas, "Walls");
    picker->Initialize({20001, 20002}, [this](int c) { got.push_back(c); }, game::ItemManager::SHOP_TYPE::end, "", "");
  }
  void Press(InputEvent::Kind kind, engine::Vector2 at) {
    engine::Input::Enqueue({kind, at});
    Frame();
  }
  engine::Vector2 Inside() {
    engine::Vector3 p = picker->transform()->position();
    return {p.x + 300.0f, p.y};
  }
  engine::Vector2 Outside() { return {540.0f, 1800.0f}; }

  game::PopupInteriorShopInfo* info = nullptr;
  game::SelectScroll_Shop2* picker = nullptr;
  std::vector<int> got;
};

TEST_F(Shop2Test, SnapsOnlyAfterThreeFrameEnds) {
  Frame();
  picker->m_scrollbar->setValue(0.3f);
  // The release lands in the third frame, before its end: no snapping yet.
  Press(InputEvent::Kind::PointerDown, Outside());
  Press(InputEvent::Kind::PointerUp, Outside());
  EXPECT_TRUE(picker->m_init);
  Frame();
  EXPECT_FLOAT_EQ(picker->m_scrollbar->value(), 0.3f);
  Press(InputEvent::Kind::PointerDown, Outside());
  Press(InputEvent::Kind::PointerUp, Outside());
  Frame(60);
  EXPECT_FLOAT_EQ(picker->m_scrollbar->value(), 0.0f);
}

// Before a release inside the picker, scrolling leaves the panel alone; after one, every change of
// the value updates it at the end of that frame.
TEST_F(Shop2Test, InfoPanelFollowsOnlyAfterAReleaseInside) {
  Frame(4);
  picker->m_scrollbar->setValue(1.0f);
  Frame();
  EXPECT_EQ(engine::Recorder::Get().Count("PopupInteriorShopInfo", "DisplayItemInfo"), 0);
  Press(InputEvent::Kind::PointerDown, Inside());
  Press(InputEvent::Kind::PointerUp, Inside());
  EXPECT_TRUE(picker->m_isSelected);
  int before = engine::Recorder::Get().Count("PopupInteriorShopInfo", "DisplayItemInfo");
  picker->m_scrollbar->setValue(0.0f);
  EXPECT_EQ(engine::Recorder::Get().Count("PopupInteriorShopInfo", "DisplayItemInfo"), before);  // one frame end later
  Frame();
  EXPECT_GT(engine::Recorder::Get().Count("PopupInteriorShopInfo", "DisplayItemInfo"), before);
  EXPECT_EQ(engine::Recorder::Get().Last("PopupInteriorShopInfo", "DisplayItemInfo"), "20001");
}

// The touch position is taken on the release frame too: a drag ending inside counts, one ending
// outside does not.
TEST_F(Shop2Test, ADragCountsWhereItIsReleased) {
  Frame(4);
  Press(InputEvent::Kind::PointerDown, Inside());
  Press(InputEvent::Kind::PointerMove, Outside());
  Press(InputEvent::Kind::PointerUp, Outside());
  EXPECT_FALSE(picker->m_isSelected);
  Press(InputEvent::Kind::PointerDown, Outside());
  Press(InputEvent::Kind::PointerMove, Inside());
  Press(InputEvent::Kind::PointerUp, Inside());
  EXPECT_TRUE(picker->m_isSelected);
}

// A choice keeps the picker open; hiding it sends nothing; the empty space is not offered.
TEST_F(Shop2Test, ChoosingKeepsItOpenAndHidingSendsNothing) {
  Frame(4);
  EXPECT_FALSE(picker->m_rightBox->gameObject()->activeSelf());
  picker->Click_SelectItem(picker->Selected_Item());
  EXPECT_EQ(got, (std::vector<int>{20001}));
  EXPECT_TRUE(picker->gameObject()->activeSelf());
  picker->gameObject()->SetActive(false);
  EXPECT_EQ(got, (std::vector<int>{20001}));
}

// The snapping interior shop picker, over the two walls and their shop rows.
class ShopPickerTest : public WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    store = game::StoreManager::instance();
    store->m_catalogue.m_interiorShopDataDict.clear();
    for (int code : {20001, 20002}) store->m_catalogue.m_interiorShopDataDict[code].pricetype = "dollar";
    picker = game::SelectScroll_Shop::Layout(canvas, "Shop");
    picker->gameObject()->SetActive(true);
  }
  game::InteriorShopData& Row(int code) { return store->m_catalogue.m_interiorShopDataDict[code]; }

  game::StoreManager* store = nullptr;
  game::SelectScroll_Shop* picker = nullptr;
};

TEST_F(ShopPickerTest, DisplayRuleBySeasonDateAndOwnership) {
  game::SeasonPassManager::instance()->m_currentSeasonCode = "SP_2105";
  struct Case {
    const char* pricetype;
    const char* note;
    bool owned;
    bool shown;
  };
  const Case cases[] = {
      {"sesson", "SP_2105", false, false}, {"sesson", "SP_2105", true, true},
      {"sesson", "SP_2201", true, false},  {"sesson", "SP_2104", true, true},
      {"dollar", "", false, true},         {"dollar", "20000101", false, false},
      {"dollar", "20000101", true, true},  {"dollar", "99991231", false, true},
      {"dollar", "soon", false, true},     {"dollar", "SP_2104", false, false},
      {"dollar", "SP_2104", true, true},
  };
  game::ItemManager::ItemInfo* wall = items->Get_ItemInfo(20002);
  for (const Case& c : cases) {
    Row(20002).pricetype = c.pricetype;
    Row(20002).note = c.note;
    wall->m_iItemCount = c.owned ? 1 : 0;
    EXPECT_EQ(picker->CanDisplay_Interior(20002), c.shown) << c.pricetype << " " << c.note << " " << c.owned;
  }
  EXPECT_FALSE(picker->CanDisplay_Interior(27001));  // no shop row
}

// The wall in use is listed twice: the later one is centred, two frames after the fill, and the
// hall then previews the current cell.
TEST_F(ShopPickerTest, StartsOnTheLastListingOfTheItemInUse) {
  game::InteriorManager* interior = game::InteriorManager::instance();
  interior->m_iCurrentWall = 20001;
  picker->InitStoreSlotList({20001, 20002, 20001}, "wall");
  Frame();
  EXPECT_TRUE(picker->m_isFirst);
  Frame(3);
  EXPECT_FALSE(picker->m_isFirst);
  EXPECT_EQ(picker->m_currentIndex, 2);
  picker->ChangeCenter(1);
  Frame();
  EXPECT_EQ(interior->m_iCurrentWall, 20002);
}

TEST_F(ShopPickerTest, HidingForgetsBadgesWhenNothingIsNew) {
  std::vector<int>& fresh = game::UIManager::instance()->m_getItemCodes;
  fresh = {20002, 20002};
  picker->InitStoreSlotList({20001, 20002}, "wall");
  EXPECT_EQ(picker->m_thisShopGetItemCodes, (std::vector<int>{20002}));
  picker->gameObject()->SetActive(false);
  EXPECT_EQ(fresh, (std::vector<int>{20002}));  // one occurrence each
  EXPECT_EQ(picker->m_thisShopGetItemCodes, (std::vector<int>{20002}));
  fresh.clear();
  picker->gameObject()->SetActive(true);
  picker->gameObject()->SetActive(false);
  EXPECT_TRUE(picker->m_thisShopGetItemCodes.empty());
}

}  // namespace
