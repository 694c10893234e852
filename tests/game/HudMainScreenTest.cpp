// The main screen's heads-up display and the shop screens' flow: which buttons show for the shops, the
// season and interior editing, the money texts, and what opening and closing a shop does to game time.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/hall/Area.h"
#include "game/interior/InteriorManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_Money.h"
#include "game/popup/PopupManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/PackageController.h"
#include "game/store/PackageUI.h"
#include "game/store/ShopScroll.h"
#include "game/store/StoreScreenLayout.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/StoreFixture.h"

namespace {

using engine::GameObject;

class HudMainScreenTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    // The qualified call goes straight to ManagerTestFixture, so steps that StoreFixture adds in a
    // SetUp of its own do not run here; items_ and store_ are filled in below instead.
    ManagerTestFixture::SetUp();
    SetClock("20250105093000");
    game::SaveManager::instance();
    game::TimeManager::instance();
    items_ = game::ItemManager::instance();
    registry_ = GameObject::Create(game::UIManager::kTypeName);
    main_ = game::UI_Main::Layout(registry_);
    money_ = game::UI_Main_Money::Layout(registry_);
    store_ = game::StoreScreenLayout::Build(registry_);
    tutorial_ = GameObject::Create("Tutorial", registry_);
    tutorial_->AddComponent<game::Tutorial>();
    // The tutorial has to start hidden, because the shops refuse to open while its screen is
    // active.
    tutorial_->SetActive(false);
    registry_->AddComponent<game::UIManager>();
    engine_->Frame(1.0f / 60.0f);
    engine::Recorder::Get().Clear();
  }
  // Asks for visibility in the hierarchy, so a button that is switched on under a hidden parent
  // counts as not shown.
  static bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
  bool Paused() { return game::TimeManager::instance()->m_fTimeScale == 0.0f; }
  // The achievement button goes with the option button: the game services' screen is behind it.
  bool OthersShown() {
    // The check sits in the helper, so each test that asks about the other buttons also verifies
    // that these two agree.
    EXPECT_EQ(Shown(main_->m_btnAchive), Shown(main_->m_btnOption));
    return Shown(main_->m_btnOption) && Shown(main_->m_btnCamera);
  }

  GameObject* registry_ = nullptr;
  GameObject* tutorial_ = nullptr;
  game::UI_Main* main_ = nullptr;
  game::UI_Main_Money* money_ = nullptr;
};

// Modes 1 and 2 play a hop once, to the right and to the left; the other modes tested loop the
// idle animation. Mode 7 follows a hop, so it also shows that an unknown mode replaces what was
// playing.
TEST_F(HudMainScreenTest, TheDecorationCharacterHopsTheWayTheViewMovesThenIdles) {
  struct Case {
    int mode;
    const char* playing;
    bool once;
  };
  for (const Case& c : {Case{0, "idle", false}, Case{1, "go_right", true}, Case{2, "go_left", true}, Case{7, "idle", false}}) {
    main_->MainDeco_Move(c.mode);
    ASSERT_TRUE(main_->m_spine->valid());
    const engine::TrackEntry* now = main_->m_spine->state()->GetCurrent(0);
    ASSERT_NE(now, nullptr) << c.mode;
    EXPECT_EQ(now->animationName(), c.playing) << c.mode;
    EXPECT_EQ(now->loop, !c.once) << c.mode;
  }
}

// Without a season the button is left as it was, which is why both starting states appear in the
// table. With a season it follows the other buttons, shown or hidden together with them.
TEST_F(HudMainScreenTest, TheSeasonPassButtonFollowsTheSeasonOnlyWhenTheOthersShow) {
  struct Case {
    const char* season;
    bool shownBefore;
    bool others;
    bool shownAfter;
  } cases[] = {
      {"", false, true, false},
      {"", true, true, true},
      {"SP_2412", false, true, true},
      {"SP_2412", true, false, false},
  };
  for (const Case& c : cases) {
    game::SeasonPassManager::instance()->m_currentSeasonCode = c.season;
    main_->m_btnSeasonPass->SetActive(c.shownBefore);
    main_->Set_MainUI(true, c.others);
    EXPECT_EQ(Shown(main_->m_btnSeasonPass), c.shownAfter) << c.season << " " << c.shownBefore << " " << c.others;
    EXPECT_EQ(OthersShown(), c.others);
  }
}

// The call asks for the other buttons and a season is running, yet interior editing overrides
// both; only the money argument still has an effect.
TEST_F(HudMainScreenTest, InteriorEditingKeepsTheButtonsHiddenButTheMoneyFollows) {
  game::InteriorManager::instance()->m_isInteriorMode = true;
  game::SeasonPassManager::instance()->m_currentSeasonCode = "SP_2412";
  for (bool money : {true, false}) {
    main_->Set_MainUI(money, true);
    EXPECT_FALSE(OthersShown());
    EXPECT_FALSE(Shown(main_->m_btnSeasonPass));
    EXPECT_EQ(money_->gameObject()->activeSelf(), money);
  }
  // Nor does an area change or a widget reach the screen.
  main_->m_eArea = game::AreaManager::Area_Flag::Title;
  main_->Change_Button(game::AreaManager::Area_Flag::Kitchen);
  EXPECT_EQ(main_->m_eArea, game::AreaManager::Area_Flag::Title);
  main_->Init_QuestWidget("q1", "customer1");
  main_->Init_EventWidget("icon", game::AreaManager::Area_Flag::Kitchen, false, "");
  EXPECT_EQ(engine::Recorder::Get().Count("UI_Main", "Init_QuestWidget"), 0);
  EXPECT_EQ(engine::Recorder::Get().Count("UI_Main", "Init_EventWidget"), 0);
}

TEST_F(HudMainScreenTest, EachAreaShowsTheShopButtonExceptTheHallsAndTheRoastingRoom) {
  using Area = game::AreaManager::Area_Flag;
  struct Case {
    Area area;
    bool shown;
  } cases[] = {{Area::Title, true},         {Area::Doll_Spnning, true}, {Area::Doll_Create, true}, {Area::Hall_First, false},
               {Area::Hall_Sceond, false}, {Area::Kitchen, true},      {Area::Tea_Harvest, true}, {Area::Tea_Roasting, false}};
  for (const Case& c : cases) {
    // Hidden before each row, so a button found showing was switched on by Change_Button and not
    // left over from the area before.
    main_->m_btnSpecial->SetActive(false);
    main_->Change_Button(c.area);
    EXPECT_EQ(main_->m_eArea, c.area);
    EXPECT_EQ(Shown(main_->m_btnSpecial), c.shown) << game::AreaManager::Name(c.area);
  }
}

// The match is exact and case-sensitive: "dollar" and "Star" float at the heart counter just as
// "Heart" does.
TEST_F(HudMainScreenTest, OnlyExactlyDollarFloatsAtTheDollarCounter) {
  struct Case {
    const char* type;
    bool atDollar;
  } cases[] = {{"Dollar", true}, {"dollar", false}, {"Heart", false}, {"Star", false}};
  // Each gain floats in the counters' own gain layer, centred under its counter's badge and wholly
  // below it, so it never lies over the top bar.
  GameObject* layer = money_->m_gainLayer;
  ASSERT_NE(layer, nullptr);
  // The label's parent is the badge. Corners 0 and 2 lie opposite each other, so half the sum of
  // their x values is the badge's centre, and corner 0 gives its lower edge.
  auto badge = [](engine::Text* label) { return static_cast<engine::RectTransform*>(label->transform()->parent())->GetWorldCorners(); };
  const auto dollar = badge(money_->m_textDollar);
  const auto heart = badge(money_->m_textHeart);
  for (const Case& c : cases) {
    main_->Instantiate_Toast(c.type, 7000);
    // A new gain is added as the layer's last child, so the last index is the one just made even
    // while earlier gains are still floating.
    engine::Transform* toast = layer->transform()->GetChild(layer->transform()->childCount() - 1);
    const auto& corners = c.atDollar ? dollar : heart;
    EXPECT_FLOAT_EQ(toast->position().x, (corners[0].x + corners[2].x) * 0.5f) << c.type;
    EXPECT_LT(toast->position().y + 40.0f, corners[0].y) << c.type;
    EXPECT_EQ(engine::Recorder::Get().Last("UI_Main", "Instantiate_Toast"), std::string(c.type) + " 7000");
  }
}

TEST_F(HudMainScreenTest, GainsDrawUnderTheScreensOpenedOverTheAreas) {
  // Over the main screen's bars, under the bag (the lowest screen opened over the areas).
  auto* canvas = money_->m_gainLayer->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // Without its own sorting the layer would take its parent canvas's place in the order, and the
  // sorting order compared below would have no effect.
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_GT(canvas->sortingOrder, main_->GetComponent<engine::Canvas>()->sortingOrder);
  EXPECT_LT(canvas->sortingOrder, 24);
  // Hidden counters take no gain: it would wait unseen and show once they came back.
  money_->gameObject()->SetActive(false);
  // Counted as a difference, since the layer may hold other children; a refused gain must leave
  // the number unchanged.
  const int before = money_->m_gainLayer->transform()->childCount();
  main_->Instantiate_Toast("Dollar", 100);
  EXPECT_EQ(money_->m_gainLayer->transform()->childCount(), before);
  money_->gameObject()->SetActive(true);
}

// The amount is a whole number of hundredths and must not pass through a float. 16777217 is 2^24 +
// 1, which a float rounds to 16777216, so the text would end in .16. The rows also cover zero
// padding, the largest int and a negative amount.
TEST_F(HudMainScreenTest, MoneyIsWrittenFromWholeHundredths) {
  struct Case {
    int hundredths;
    const char* text;
  } cases[] = {{0, "0.00"},           {5, "0.05"},           {123456, "1,234.56"},
               {16777217, "167,772.17"}, {123456789, "1,234,567.89"}, {2147483647, "21,474,836.47"},
               {-150, "-1.50"}};
  for (const Case& c : cases) {
    items_->Dollar(c.hundredths);
    money_->Refresh();
    EXPECT_EQ(money_->m_textDollar->text, c.text) << c.hundredths;
  }
  items_->Heart(1234567);
  engine_->Frame(1.0f / 60.0f);
  EXPECT_EQ(money_->m_textHeart->text, "1,234,567");
}

// Opening stops the time scale, shows the list and hides the other buttons while the money stays;
// closing undoes all of it. Both shop types run in turn on the same store, so the second also
// proves that the first closed completely.
TEST_F(HudMainScreenTest, AShopStopsGameTimeAndClosingItLetsItRun) {
  using SHOP = game::ItemManager::SHOP_TYPE;
  struct Case {
    SHOP type;
    engine::Ref<GameObject> list;
  } cases[] = {{SHOP::currency, store_->m_longShopScroll}, {SHOP::material, store_->m_basicShopScroll}};
  for (const Case& c : cases) {
    store_->Open_Shop(c.type);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Shown(c.list));
    EXPECT_FALSE(OthersShown());
    EXPECT_TRUE(money_->gameObject()->activeSelf());
    EXPECT_FALSE(store_->IsTurnOff_All());
    store_->Close_Shop();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Shown(c.list));
    EXPECT_TRUE(OthersShown());
    EXPECT_TRUE(store_->IsTurnOff_All());
  }
}

// The lists make their slots when one first opens, as many rounds as the store's start and each season
// change asked for (two banner slots a round), and no further round at a later opening.
TEST_F(HudMainScreenTest, TheShopListsMakeTheirSlotsWhenAListFirstOpens) {
  using SHOP = game::ItemManager::SHOP_TYPE;
  auto* basic = store_->m_basicShopScroll->GetComponent<game::ShopScroll>();
  auto* currency = store_->m_longShopScroll->GetComponent<game::ShopScroll>();
  ASSERT_NE(basic, nullptr);
  ASSERT_NE(currency, nullptr);
  EXPECT_TRUE(basic->m_slotList.empty()) << "the store's start made slots no one has opened";
  EXPECT_TRUE(currency->m_slotList.empty());
  store_->Init_Stores();  // a season's goods decided before any list opened
  store_->Open_Shop(SHOP::currency);
  // Two rounds of two banners: one asked for by the store's start and one by the Init_Stores call
  // above. Opening the currency list makes the basic list's slots as well.
  EXPECT_EQ(basic->m_bannerSlotList.size(), 4u);
  EXPECT_GE(basic->m_longSlotList.size(), 20u);
  store_->Close_Shop();
  store_->Open_Shop(SHOP::material);
  store_->Close_Shop();
  store_->Open_Shop(SHOP::currency);
  EXPECT_EQ(basic->m_bannerSlotList.size(), 4u);
}

// A few seconds after the start, frames with no list showing make the slots a few at a time, as the
// first opening would have made them, so that opening has none left to make in its frame.
TEST_F(HudMainScreenTest, QuietFramesMakeTheShopSlotsAheadOfTheFirstOpening) {
  using SHOP = game::ItemManager::SHOP_TYPE;
  auto* basic = store_->m_basicShopScroll->GetComponent<game::ShopScroll>();
  auto* currency = store_->m_longShopScroll->GetComponent<game::ShopScroll>();
  ASSERT_NE(basic, nullptr);
  ASSERT_NE(currency, nullptr);
  // The expected totals come from the lists themselves. In the basic list a round is 2 banners, 10
  // long slots and the rest basic slots, hence the check for more than 12.
  const size_t basicSlots = basic->Init_SlotCount(SHOP::material), currencySlots = currency->Init_SlotCount(SHOP::currency);
  ASSERT_GT(basicSlots, 12u);
  ASSERT_GT(currencySlots, 0u);
  for (int i = 0; i < 60; ++i) engine_->Frame(1.0f / 60.0f);
  EXPECT_TRUE(basic->m_slotList.empty()) << "slots made among the start's own frames";
  // Waits for the currency list's first slot, and the next loop waits until that list is full.
  // Each loop stops after 1200 frames, about 20 s, so slots that are never made fail the checks
  // below instead of hanging the test.
  for (int i = 0; i < 60 * 20 && !currency->m_slotList.size(); ++i) engine_->Frame(1.0f / 60.0f);
  for (int i = 0; i < 60 * 20 && currency->m_slotList.size() < currencySlots; ++i) engine_->Frame(1.0f / 60.0f);
  ASSERT_EQ(basic->m_bannerSlotList.size(), 2u);
  ASSERT_EQ(basic->m_longSlotList.size(), 10u);
  EXPECT_EQ(basic->m_basicSlotList.size(), basicSlots - 12);
  EXPECT_EQ(basic->m_bannerSlotList[1]->name(), "Banner1");
  // Names count from 0, so the last of basicSlots - 12 items carries the number basicSlots - 13:
  // with 40 slots there are 28 items, ending in Item27.
  EXPECT_EQ(basic->m_basicSlotList.back()->name(), "Item" + std::to_string(basicSlots - 13));
  EXPECT_EQ(currency->m_slotList.size(), currencySlots);
  EXPECT_EQ(currency->m_slotList.back()->name(), "Slot" + std::to_string(currencySlots - 1));
  // The first opening makes no round of its own on top.
  store_->Open_Shop(SHOP::material);
  EXPECT_EQ(basic->m_bannerSlotList.size(), 2u);
  store_->Close_Shop();
}

// Both ways of opening a shop are refused while the tutorial is active, and a refused opening must
// not stop game time either.
TEST_F(HudMainScreenTest, NothingOpensUnderTheTutorialScreen) {
  tutorial_->SetActive(true);
  store_->Open_Shop(game::ItemManager::SHOP_TYPE::currency);
  store_->Open_SpecialShop();
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(Shown(store_->m_longShopScroll));
  EXPECT_FALSE(Shown(store_->m_specialShop));
}

// This type has no list to show, so opening it must not pause the game or hide the buttons: with
// no shop on screen, there would be nothing to close to undo that.
TEST_F(HudMainScreenTest, AShopWithoutItsListLeavesTheGameRunning) {
  store_->Open_Shop(game::ItemManager::SHOP_TYPE::doll_deco);
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(OthersShown());
  EXPECT_TRUE(store_->IsTurnOff_All());
}

// These types hide the other buttons, yet the store still reports everything as turned off, so
// IsTurnOff_All() alone does not tell whether the main screen is complete.
TEST_F(HudMainScreenTest, TheInteriorShopsLeaveOnlyTheMoneyOverTheEditMode) {
  using SHOP = game::ItemManager::SHOP_TYPE;
  for (SHOP type : {SHOP::interior, SHOP::interior_deco}) {
    store_->Open_Shop(type);
    EXPECT_FALSE(OthersShown()) << game::ItemManager::Name(type);
    EXPECT_TRUE(store_->IsTurnOff_All()) << game::ItemManager::Name(type);
  }
}

// Open_Shop passes this type on to the special shop's own screen, which is closed again with
// Close_SpecialShop and not with Close_Shop.
TEST_F(HudMainScreenTest, TheSpecialShopTypeOpensTheSpecialShopScreen) {
  store_->Open_Shop(game::ItemManager::SHOP_TYPE::special);
  EXPECT_TRUE(Shown(store_->m_specialShop));
  EXPECT_TRUE(Paused());
  EXPECT_FALSE(OthersShown());
  store_->Close_SpecialShop();
  EXPECT_FALSE(Shown(store_->m_specialShop));
  EXPECT_FALSE(Paused());
}

TEST_F(HudMainScreenTest, AnAreaComingIntoViewSetsTheButtonsForItself) {
  GameObject* go = GameObject::Create("Doll_Create");
  auto* area = go->AddComponent<game::Area>();
  area->Initiate_Area(game::AreaManager::Area_Flag::Doll_Create);
  // Hidden by hand, so that finding it shown afterwards proves Select_Area reached the main
  // screen.
  main_->m_btnSpecial->SetActive(false);
  area->Select_Area();
  EXPECT_EQ(main_->m_eArea, game::AreaManager::Area_Flag::Doll_Create);
  EXPECT_TRUE(Shown(main_->m_btnSpecial));
}

// While a popup is open, Close_Shop does nothing: the list stays on screen and game time stays
// stopped.
TEST_F(HudMainScreenTest, APopupKeepsTheShopOpen) {
  store_->Open_Shop(game::ItemManager::SHOP_TYPE::currency);
  game::PopupManager::instance()->Initiate_SimplePopup("simplepopup21", nullptr, nullptr, "Icon", "", 0, "");
  store_->Close_Shop();
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(Shown(store_->m_longShopScroll));
}

// Closing the shop starts game time again, but the other buttons stay hidden because the bag is
// still open. The store counts as fully turned off only once the bag is closed too.
TEST_F(HudMainScreenTest, ClosingOverTheBagLeavesTheMainScreenReduced) {
  store_->Open_Shop(game::ItemManager::SHOP_TYPE::material);
  store_->Open_Bag();
  store_->Close_Shop();
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(OthersShown());
  EXPECT_TRUE(money_->gameObject()->activeSelf());
  store_->Close_Bag();
  EXPECT_TRUE(store_->IsTurnOff_All());
}

TEST_F(HudMainScreenTest, TheSpecialShopPausesTimeAndShowsItsOffer) {
  game::PackageController* offers = game::PackageController::instance();
  game::ItemManager::ItemInfo* pack = Info("kit_specialshop1");
  ASSERT_NE(pack, nullptr);
  // Gives the offer time left to run, so that its panel is up when the special shop opens; the
  // panel goes away again with the shop.
  offers->m_times[static_cast<int>(game::PackageController::Packages::kit_specialshop1)] = 100.0f;
  store_->Open_SpecialShop();
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(Shown(store_->m_specialShop));
  EXPECT_TRUE(offers->m_packageUI[0]->gameObject()->activeInHierarchy());
  store_->Close_SpecialShop();
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(offers->m_packageUI[0]->gameObject()->activeInHierarchy());
  EXPECT_TRUE(OthersShown());
}

}  // namespace
