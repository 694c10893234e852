#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/interior/ButtonFilter_Interior.h"
#include "game/interior/ButtonFilter_Interior_Menu.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/InteriorShopController.h"
#include "game/interior/InteriorShop_Table.h"
#include "game/interior/InteriorShop_Wall.h"
#include "game/interior/SelectScroll_Shop2.h"
#include "game/season/SeasonPassManager.h"
#include "tests/game/InteriorHallFixture.h"

namespace {

using game::InteriorShop_Table;

constexpr int kWall1 = 20001;
constexpr int kWall2 = 20002;

class InteriorDecoShopTest : public interior_test::InteriorHallFixture {
 protected:
  InteriorDecoShopTest() : InteriorHallFixture("interior-deco") {}
  void SetUp() override {
    InteriorHallFixture::SetUp();
    canvas_ = engine::Canvas::CreateRoot("Canvas");
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
  engine::GameObject* canvas_ = nullptr;
};

// The pickers settle on items while they are filled; none of that reaches the hall, and once the
// second frame end has passed a picker's choice is previewed at once (not bought, not kept).
TEST_F(InteriorDecoShopTest, FillingChangesNothingAndAChoiceIsPreviewedAfterwards) {
  manager_->m_iCurrentWall = manager_->m_iOriginWall = kWall1;
  InteriorShop_Table* shop = InteriorShop_Table::Layout(canvas_);
  shop->Init_Shop();
  EXPECT_FALSE(shop->m_wallShop->m_canSelect);
  ASSERT_GE(shop->m_wallShop->SlotCount(), 2);
  shop->m_wallShop->Set_ItemSelected(1);
  EXPECT_EQ(manager_->Get_Wall(), kWall1);
  Frame(4);
  EXPECT_TRUE(shop->m_wallShop->m_canSelect);
  EXPECT_EQ(manager_->Get_Wall(), kWall1);
  shop->m_wallShop->Set_ItemSelected(1);
  EXPECT_EQ(manager_->Get_Wall(), kWall2);
  EXPECT_EQ(manager_->m_iOriginWall, kWall1);
}

// One season entry per season of the vote table up to the current one; none (and no season button)
// while no season runs later than them.
TEST_F(InteriorDecoShopTest, SeasonEntriesFollowTheVoteTableAndTheCurrentSeason) {
  struct Case {
    const char* current;
    size_t entries;
  };
  for (const Case& c : {Case{"SP_2501", 4u}, Case{"SP_2211", 1u}, Case{"", 0u}}) {
    game::SeasonPassManager::instance()->m_currentSeasonCode = c.current;
    engine::GameObject* panel = engine::GameObject::Create(std::string("Panel") + c.current, canvas_, true);
    game::InteriorShopController* shops = game::InteriorShopController::Layout(panel, nullptr);
    shops->gameObject()->SetActive(true);
    auto* filter = shops->m_filterButtonObject->GetComponent<game::ButtonFilter_Interior>();
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(filter->Menus().size(), c.entries) << c.current;
    EXPECT_EQ(filter->m_seasonButton->activeSelf(), c.entries > 0);
    if (c.entries) {
      EXPECT_EQ(filter->Menus().front()->CODE(), "SP_2211");
    }
  }
}

}  // namespace

namespace {

// Three taps on the height button: top (a taller list, the reset button hidden), bottom (the list
// folded away), middle again as laid out.
TEST_F(InteriorDecoShopTest, TheHeightButtonCyclesTopBottomMiddle) {
  engine::GameObject* panel = engine::GameObject::Create("Panel", canvas_, true);
  game::InteriorShopController* shops = game::InteriorShopController::Layout(panel, nullptr);
  engine::GameObject* reset = engine::GameObject::Create("Reset", panel, true);
  auto* heights = shops->m_itemShopPanel->GetComponent<game::InteriorShop_Wall>();
  ASSERT_NE(heights, nullptr);
  heights->m_resetButton = reset;
  shops->Open_InteriorItemShop();
  engine::RectTransform* frame = engine::UiBuilder::RectOf(shops->m_itemShopPanel.get());
  const float middle = frame->sizeDelta().y;
  heights->OnClick_ArrowButton();
  EXPECT_FLOAT_EQ(frame->sizeDelta().y, middle + game::InteriorShop_Wall::kRaise);
  EXPECT_FALSE(reset->activeSelf());
  heights->OnClick_ArrowButton();
  EXPECT_TRUE(heights->IsDown());
  EXPECT_LT(frame->sizeDelta().y, middle);
  EXPECT_FALSE(shops->m_scrollShopParent->activeSelf());
  EXPECT_TRUE(reset->activeSelf());
  heights->OnClick_ArrowButton();
  EXPECT_TRUE(heights->IsMid());
  EXPECT_FLOAT_EQ(frame->sizeDelta().y, middle);
  EXPECT_TRUE(shops->m_scrollShopParent->activeSelf());
}

}  // namespace
