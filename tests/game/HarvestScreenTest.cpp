/*
 * Checks the garden's screen: which shelf tabs are open, what a locked tab offers and costs, the
 * two buffs with their gauges, and the picker that puts pots, dirt and seeds into a slot. The
 * fixture ties a garden to its screen and starts the area, after which the tests call the screen's
 * methods directly. Stock and money live in a shared manager and the tabs in the one screen, so
 * table-driven cases set what they need anew each round. Popups and toasts are checked by the
 * lines they log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/garden/Area_Harvest.h"
#include "game/garden/Harvest_Section.h"
#include "game/garden/Harvest_Slot.h"
#include "game/garden/Item_HarvestScroll.h"
#include "game/garden/SelectScroll_Harvest.h"
#include "game/garden/UI_Harvest.h"
#include "game/garden/UI_HarvestBuffButton.h"
#include "game/hall/AreaManager.h"
#include "game/widgets/ButtonShelf.h"
#include "tests/game/ManagerTestFixture.h"
#include "tests/game/QuietPainter.h"

namespace {

using game::Area_Harvest;
using game::ItemManager;
using game::UI_Harvest;
using Section = Area_Harvest::Section;

// The garden as the scene sets it up, with its screen shown once.
class HarvestScreenTest : public manager_test::ManagerTestFixture {
 protected:
  HarvestScreenTest() : ManagerTestFixture("harvest-screen") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    garden_ = engine::GameObject::Create("Harvest")->AddComponent<Area_Harvest>();
    game::AreaManager::instance()->m_Area[6] = garden_;
    screen_ = engine::GameObject::Create("UI_Harvest")->AddComponent<UI_Harvest>();
    // The garden gets its screen before the area is started, so that starting it finds a screen to
    // show.
    garden_->m_area_UI = screen_->gameObject();
    garden_->Initiate_Area(game::AreaManager::Area_Flag::Tea_Harvest);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
  static ItemManager::ItemInfo* Info(const char* name) { return ItemManager::instance()->Get_ItemInfo(name); }
  // Sets the stock to exactly count. The item is cleared first, because Add_Item adds to what is
  // held; with a count of 0 it stays cleared.
  static void Own(const char* name, int count) {
    ItemManager::instance()->Remove_Item(Info(name)->m_iItemCode);
    if (count > 0) ItemManager::instance()->Add_Item(Info(name), count);
  }
  std::vector<bool> ActiveTabs() const {
    std::vector<bool> active;
    for (const auto& tab : screen_->m_btnShelfs) active.push_back(tab && tab->Is_Active());
    return active;
  }
  static bool Logged(const std::string& fragment) {
    for (const std::string& line : engine::Log::Recent()) {
      if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
  Area_Harvest* garden_ = nullptr;
  UI_Harvest* screen_ = nullptr;
};

TEST_F(HarvestScreenTest, TheTabsOpenByTheShelfItemsOwned) {
  struct Case {
    int add1, add2, dry;
    std::vector<bool> active;
  };
  // Each plant shelf item opens one more plant tab, and the rack's item opens the fourth tab on
  // its own. The first tab needs no item.
  const std::vector<Case> cases = {
      {0, 0, 0, {true, false, false, false}},
      {1, 0, 0, {true, true, false, false}},
      {1, 1, 0, {true, true, true, false}},
      {0, 0, 1, {true, false, false, true}},
      {1, 1, 1, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.add1) + std::to_string(c.add2) + std::to_string(c.dry));
    Own("item_addharvest1", c.add1);
    Own("item_addharvest2", c.add2);
    Own("item_dry", c.dry);
    // Locks close again only for the rack, whose item may go; the plant tabs stay open once opened.
    for (auto& tab : screen_->m_btnShelfs) {
      if (tab != screen_->m_btnShelfs[0]) tab->Init(false, false);
    }
    screen_->ShelfButtonReset();
    EXPECT_EQ(ActiveTabs(), c.active);
  }
}

TEST_F(HarvestScreenTest, ALockedTabOffersTheNextShelfItem) {
  struct Case {
    int add1;
    Section tab;
    const char* offer;
  };
  // Plant shelves are offered in order: with none owned even the third tab offers the first shelf
  // item, and the second item comes up only once the first is owned. The rack stands outside this
  // order.
  for (const Case& c : {Case{0, Section::PLANT_2, "item_addharvest1"}, Case{0, Section::PLANT_3, "item_addharvest1"},
                        Case{1, Section::PLANT_3, "item_addharvest2"}, Case{0, Section::DRY, "item_dry"}}) {
    SCOPED_TRACE(c.offer);
    Own("item_addharvest1", c.add1);
    screen_->ShelfButtonReset();
    // Cleared because the first two cases expect the same offer, and a name left over from one
    // would pass for the other.
    screen_->m_itemName.clear();
    // The section's value is also the index of its tab.
    screen_->m_btnShelfs[static_cast<size_t>(c.tab)]->OnClick();
    EXPECT_EQ(screen_->m_itemName, c.offer);
    EXPECT_TRUE(Logged("open simplepopup29"));
  }
}

// A shelf costs its currency-shop price: paid, the item owned and its tab open at once; short, a toast
// says which money lacks and nothing changes.
TEST_F(HarvestScreenTest, BuyingAShelfPaysItsPriceAndOpensItsTab) {
  struct Case {
    const char* item;
    Section tab;
    bool hearts;
    int money;
    bool bought;
    int left;
    const char* toast;
  };
  // The prices show in the numbers: 60 hearts leave 10, so the plant shelf costs 50, and 20000
  // gold leave 10000, so the rack costs 10000. A purse that falls short, 40 hearts or 5000 gold,
  // is not touched.
  const std::vector<Case> cases = {
      {"item_addharvest1", Section::PLANT_2, true, 60, true, 10, nullptr},
      {"item_addharvest1", Section::PLANT_2, true, 40, false, 40, "하트가 모자라요."},
      {"item_dry", Section::DRY, false, 20000, true, 10000, nullptr},
      {"item_dry", Section::DRY, false, 5000, false, 5000, "골드가 모자라요."},
  };
  ItemManager* items = ItemManager::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " with " + std::to_string(c.money));
    Own(c.item, 0);
    // Closed by hand, because a plant tab opened in an earlier case stays open even when its item
    // is gone.
    screen_->m_btnShelfs[static_cast<size_t>(c.tab)]->Init(false, false);
    if (c.hearts) {
      items->Heart(c.money);
    } else {
      items->Dollar(c.money);
    }
    // Takes the place of a tap on the locked tab, which leaves the offered item's name here for
    // Buy_Item.
    screen_->m_itemName = c.item;
    screen_->Buy_Item();
    EXPECT_EQ(Info(c.item)->m_iItemCount, c.bought ? 1 : 0);
    EXPECT_EQ(c.hearts ? items->Heart() : items->Dollar(), c.left);
    EXPECT_EQ(screen_->m_btnShelfs[static_cast<size_t>(c.tab)]->Is_Active(), c.bought);
    if (c.toast) {
      EXPECT_TRUE(Logged(std::string("toast ") + c.toast));
    }
  }
}

TEST_F(HarvestScreenTest, AnUnknownShelfItemBuysNothing) {
  const int hearts = ItemManager::instance()->Heart();
  screen_->m_itemName = "no_such_item";
  screen_->Buy_Item();
  EXPECT_EQ(ItemManager::instance()->Heart(), hearts);
}

TEST_F(HarvestScreenTest, ABuffButtonCountsTheLastSecondUp) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Above zero the text shows the whole seconds plus one: 59.5 becomes 60 and carries into the
  // minutes, and an even 3661 becomes 3662, so 01 : 01 : 02. At zero and below it is all zeros,
  // written without spaces.
  for (const Case& c : {Case{0.4f, "00 : 00 : 01"}, Case{0.0f, "00:00:00"}, Case{-3.0f, "00:00:00"}, Case{59.5f, "00 : 01 : 00"},
                        Case{3599.5f, "01 : 00 : 00"}, Case{3661.0f, "01 : 01 : 02"}, Case{14400.0f, "04 : 00 : 01"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(game::UI_HarvestBuffButton::SetTimerText(c.seconds), c.text);
  }
}

TEST_F(HarvestScreenTest, ABuffUsesOneItemAndFillsItsGauge) {
  Own("item_timer1", 2);
  screen_->Buff();
  EXPECT_EQ(Info("item_timer1")->m_iItemCount, 1);
  Frames(1);
  // A frame has passed since the buff began, so the gauge is only nearly full. Its parent is shown
  // while that buff runs; the other buff's stays hidden.
  EXPECT_NEAR(screen_->m_timerBattery->fillAmount, 1.0f, 0.01f);
  EXPECT_TRUE(screen_->m_timerBattery->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(screen_->m_supplBattery->transform()->parent()->gameObject()->activeSelf());
  Own("item_supplement1", 0);
  screen_->Supplement();
  EXPECT_TRUE(Logged("toast 영양제가 없어요."));
  // -1 stands for no supply buff, so the refused one did not start.
  EXPECT_EQ(garden_->Get_LastSupplyBuff_Time(), -1.0f);
}

// Keeps the cuts a filled picture is drawn through.
class ClipPainter : public game_test::QuietPainter {
 public:
  std::vector<engine::Rect> clips;
  void PushClip(const engine::Rect& r) override { clips.push_back(r); }
};

// Each buff's gauge draws only the part of the buff left, from its left end.
TEST_F(HarvestScreenTest, ABuffGaugeDrawsThePartOfTheBuffLeft) {
  struct Case {
    float left;  // the part of a full buff
  };
  for (const Case& c : {Case{0.25f}, Case{0.5f}, Case{1.0f}}) {
    SCOPED_TRACE(c.left);
    screen_->Set_Battery_timer(Area_Harvest::m_fTimeBuffAdd * c.left);
    screen_->Set_Battery_suppl(Area_Harvest::m_fSupplyBuffAdd * c.left);
    for (engine::Image* gauge : {screen_->m_timerBattery.get(), screen_->m_supplBattery.get()}) {
      // Each gauge gets a fresh painter, so the one cut counted below is its own. A quarter left
      // gives a cut a quarter as wide from the same left edge; a full gauge is cut too, to its
      // whole width.
      ClipPainter painter;
      gauge->OnDraw(painter);
      const engine::Rect whole = gauge->drawRect();
      ASSERT_EQ(painter.clips.size(), 1u);
      EXPECT_NEAR(painter.clips[0].width, whole.width * c.left, 1.0f);
      EXPECT_NEAR(painter.clips[0].x, whole.x, 0.5f);
    }
  }
}

// Picking a pot opens the picker again at the frame's end on the dirt the place now takes.
TEST_F(HarvestScreenTest, APickedPotReopensThePickerOnDirt) {
  Own("Pot_S_1", 1);
  Own("Dirt1", 1);
  // Opens the picker for slot 0. The slot is still bare, so the picker starts on pots.
  screen_->Select_Item(0, UI_Harvest::kPickerPoint);
  ASSERT_TRUE(screen_->m_select->gameObject()->activeSelf());
  EXPECT_EQ(screen_->m_select->m_mode, Area_Harvest::Mode::Pot);
  auto* cell = screen_->m_select->CurrentSlot()->GetComponent<game::Item_HarvestScroll>();
  ASSERT_TRUE(cell);
  screen_->m_select->Buy_HarvestItem(cell);
  EXPECT_EQ(Info("Pot_S_1")->m_iItemCount, 0);
  // The pot is spent and placed within the call, and the slot already asks for dirt; only the
  // picker waits for the frame.
  EXPECT_EQ(garden_->CurrentSection()->Get_Slots()[0]->Get_Mode(), Area_Harvest::Mode::Dirt);
  Frames(1);
  EXPECT_TRUE(screen_->m_select->gameObject()->activeSelf());
  EXPECT_EQ(screen_->m_select->m_mode, Area_Harvest::Mode::Dirt);
}

TEST_F(HarvestScreenTest, ASeedThatDoesNotSuitThePotStaysInStock) {
  Own("Pot_L_1", 1);
  Own("Dirt1", 1);
  Own("TeaTree_Seed", 1);
  ItemManager::ItemInfo* seed = Info("TeaTree_Seed");
  // The note lists the pot sizes a seed suits. It is changed on the entry Info points to, and the
  // same pointer shows the stock as it changes below.
  seed->m_strNote = "small,middle";
  game::Harvest_Slot* slot = garden_->CurrentSection()->Get_Slots()[0];
  // Pot and dirt go in through the garden, without the picker, to bring the slot to where it takes
  // a seed.
  garden_->Add_Item(0, Info("Pot_L_1")->m_iItemCode);
  garden_->Add_Item(0, Info("Dirt1")->m_iItemCode);
  ASSERT_EQ(slot->Get_Mode(), Area_Harvest::Mode::Plant);
  screen_->Select_Item(0, UI_Harvest::kPickerPoint);
  auto* cell = screen_->m_select->CurrentSlot()->GetComponent<game::Item_HarvestScroll>();
  ASSERT_TRUE(cell);
  screen_->m_select->Buy_HarvestItem(cell);
  EXPECT_EQ(seed->m_iItemCount, 1);
  EXPECT_EQ(slot->Level(), game::Harvest_Slot::LEVEL::NONE);
  EXPECT_TRUE(Logged("toast 이 씨앗은 이 화분에 심을 수 없어요."));
  // An empty note suits every pot.
  seed->m_strNote.clear();
  screen_->Select_Item(0, UI_Harvest::kPickerPoint);
  screen_->m_select->Buy_HarvestItem(screen_->m_select->CurrentSlot()->GetComponent<game::Item_HarvestScroll>());
  EXPECT_EQ(seed->m_iItemCount, 0);
  // A planted seed puts the slot at ZERO, where the refused one left it at NONE.
  EXPECT_EQ(slot->Level(), game::Harvest_Slot::LEVEL::ZERO);
}

TEST_F(HarvestScreenTest, ATrayTappedWithNothingToDryOpensNoPicker) {
  // An empty list and a list whose item is out of stock both give false; holding one unit is
  // enough.
  EXPECT_FALSE(UI_Harvest::CanDrySelect({}));
  EXPECT_FALSE(UI_Harvest::CanDrySelect({Info("Dry_mildew")->m_iItemCode}));
  Own("Dry_mildew", 1);
  EXPECT_TRUE(UI_Harvest::CanDrySelect({Info("Dry_mildew")->m_iItemCode}));
}

// A picker cell: pickable while one is held; a pot, dirt or seed the player lacks shows the "+" to
// the shop, any other item only fades.
TEST_F(HarvestScreenTest, APickerCellShowsWhetherItCanBePicked) {
  struct Case {
    const char* item;
    int held;
    bool pickable, plus, count;
    float alpha;
  };
  // Whether a cell can be picked hangs on the stock alone, the plus also on the kind of item.
  // Pot_S_1 and Freshtea_Leaf both fade to 0.5 with none held, but only the pot shows the plus.
  const std::vector<Case> cases = {
      {"Pot_S_1", 2, true, false, true, 1.0f},   {"Pot_S_1", 0, false, true, false, 0.5f},
      {"Dirt1", 0, false, true, false, 0.5f},    {"Random2_Seed", 1, true, false, true, 1.0f},
      {"Freshtea_Leaf", 0, false, false, false, 0.5f}, {"Freshtea_Leaf", 3, true, false, true, 1.0f},
  };
  engine::GameObject* holder = engine::GameObject::Create("Cells");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " x" + std::to_string(c.held));
    Own(c.item, c.held);
    auto* cell = game::Item_UI::LayoutAs<game::Item_HarvestScroll>(holder, "Cell");
    // Initialize decides whether this icon shows, so it is put in place before that call.
    cell->m_addIcon = engine::GameObject::Create("AddIcon", cell->gameObject());
    cell->Initialize(Info(c.item)->m_iItemCode, nullptr);
    EXPECT_EQ(cell->CanSelect(), c.pickable);
    EXPECT_EQ(cell->m_addIcon->activeSelf(), c.plus);
    EXPECT_EQ(cell->m_textCount->gameObject()->activeSelf(), c.count);
    EXPECT_FLOAT_EQ(cell->m_sprite->color.a, c.alpha);
  }
}

}  // namespace
