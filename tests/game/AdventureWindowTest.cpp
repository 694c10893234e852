/*
 * Checks the adventure window in two layers. The first tests call static functions that turn plain
 * values into labels, times, animation names, free keys and drag directions, so they need no
 * scene. The rest use a fixture that sets the clock, registers a doll workshop and builds a real
 * window, then drive its slots, picker, capybara slot and navigation by direct calls. Saved dolls
 * and records are the input shared with the widgets, so a test writes them before the Init or tap
 * that depends on them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollShelf.h"
#include "game/garden/AdventureWayDoll.h"
#include "game/garden/AdventureCapybaraSlot.h"
#include "game/garden/AdventureDiscoverItem.h"
#include "game/garden/AdventureNavi.h"
#include "game/garden/AdventureNaviButton.h"
#include "game/garden/AdventurePage.h"
#include "game/garden/AdventureRecord.h"
#include "game/garden/Adventure_DollSlot.h"
#include "game/garden/SelectScroll_Adventure.h"
#include "game/garden/UI_Adventure.h"
#include "game/hall/AreaManager.h"
#include "game/online/MoPubManager.h"
#include "game/widgets/Item_SelectScroll_Doll.h"
#include "game/widgets/SelectScroll_ItemDoll.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::AdventureCapybaraSlot;
using game::AdventurePage;
using game::AdventureRecord;
using namespace std::chrono;

// ---- what the page shows from its state alone ----

TEST(AdventurePageButton, LabelStyleAndTimeButtonFollowTheRunAndTheSlots) {
  // While running, only the time left matters: 12 seconds gives the time button, while 0 and -4
  // both count as finished. When not running, the slots decide. A one-doll page is ready with
  // slot1 filled, but a two-doll page needs both, so either slot alone still gives system_0147
  // with button_null.
  const struct {
    bool running;
    float left;
    bool oneDoll, slot1, slot2;
    const char* label;
    const char* style;
    bool timeButton;
  } cases[] = {
      {true, 12.0f, true, true, false, "system_0149", "button_null", true},
      {true, 0.0f, true, true, false, "system_0397", "button_green", false},
      {true, -4.0f, false, true, true, "system_0397", "button_green", false},
      {false, 0.0f, true, true, false, "system_0148", "button_green", false},
      {false, 0.0f, true, false, false, "system_0147", "button_null", false},
      {false, 0.0f, false, true, true, "system_0148", "button_green", false},
      {false, 0.0f, false, true, false, "system_0147", "button_null", false},
      {false, 0.0f, false, false, true, "system_0147", "button_null", false},
  };
  for (const auto& c : cases) {
    const AdventurePage::Button b = AdventurePage::Button_State(c.running, c.left, c.oneDoll, c.slot1, c.slot2);
    EXPECT_EQ(b.label, c.label) << c.running << " " << c.left << " " << c.oneDoll << c.slot1 << c.slot2;
    EXPECT_EQ(b.style, c.style) << c.label;
    EXPECT_EQ(b.timeButton, c.timeButton) << c.label;
  }
}

TEST(AdventurePageTime, ThePageTimeIsHoursMinutesAndSecondsCutDown) {
  // Fractions are cut off, not rounded, so 59.9 stays at 59 seconds and 3599.9 does not reach the
  // hour. Negative time shows as zero, and hours do not roll over into days: 86400 gives 24. For
  // 3725, 1 hour leaves 125 seconds, which is 2 minutes and 5 seconds.
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{-1.0f, "00:00:00"}, {0.0f, "00:00:00"}, {59.9f, "00:00:59"}, {3599.9f, "00:59:59"},
               {3725.0f, "01:02:05"}, {86400.0f, "24:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(AdventurePage::Format_Time(c.seconds), c.text) << c.seconds;
}

TEST(AdventurePageTime, TheRestLeavesTheWholeHoursOut) {
  // Minutes are taken within the hour: 3725 seconds is 62 minutes and 5 seconds, shown as 02 and
  // 05. This format also puts spaces around the colon, unlike the page time.
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{1799.5f, "29 : 59"}, {1800.0f, "30 : 00"}, {3725.0f, "02 : 05"}, {0.4f, "00 : 00"}, {-2.0f, "00 : 00"}};
  for (const auto& c : cases) EXPECT_EQ(AdventurePage::Format_Rest(c.seconds), c.text) << c.seconds;
}

TEST(AdventureWayDollRun, ASetDollRunsItsSpeciesAndALongStrideStandsFurtherBack) {
  // Only the number after the first underscore goes into the name, so a suffix such as
  // "_permanent" is dropped. A key without a number falls back to plain "run".
  EXPECT_EQ(game::AdventureWayDoll::Get_AnimName("Doll_21"), "run21");
  EXPECT_EQ(game::AdventureWayDoll::Get_AnimName("Doll_3_permanent"), "run3");
  EXPECT_EQ(game::AdventureWayDoll::Get_AnimName("Doll"), "run");
  // The position is looked up by the full animation name: "run21_1" stands 95 units further left
  // than "run21", so the two must not be merged by their number.
  EXPECT_FLOAT_EQ(game::AdventureWayDoll::DollPos("run21_1").x, -227.0f);
  EXPECT_FLOAT_EQ(game::AdventureWayDoll::DollPos("run21_1").y, 28.0f);
  EXPECT_FLOAT_EQ(game::AdventureWayDoll::DollPos("run21").x, -132.0f);
  EXPECT_FLOAT_EQ(game::AdventureWayDoll::DollPos("run21").y, -89.0f);
}

TEST(AdventureDollSlotKeys, TheKeysInUseLeaveTheListInShelfOrder) {
  // The first list is the shelf and the second the keys in use. The result keeps the shelf's order
  // without sorting, and a used key that is not on the shelf, like "99", is ignored.
  EXPECT_EQ(game::Adventure_DollSlot::Get_UseKeys({"13", "12", "11", "23"}, {"12", "99"}),
            (std::vector<std::string>{"13", "11", "23"}));
  EXPECT_TRUE(game::Adventure_DollSlot::Get_UseKeys({"13"}, {"13"}).empty());
}

TEST(AdventureCarouselWrap, OnlyADragBetweenASixthAndAHalfOfAStepWraps) {
  // With a step of 0.1 the wrapping range lies between about 0.0167 and 0.05. So 0.025 wraps in
  // the direction of its sign, 0.01 is too short and 0.06 too long. The exact limits are not among
  // the cases.
  const float step = 0.1f;
  const struct {
    float delta;
    int direction;
  } cases[] = {{0.025f, 1}, {-0.025f, -1}, {0.01f, 0}, {-0.01f, 0}, {0.06f, 0}, {-0.06f, 0}, {0.0f, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(game::SelectScroll_Adventure::Wrap_Direction(c.delta, step), c.direction) << c.delta;
  }
}

// ---- the widgets in the window ----

const std::vector<int> kParts = {8106, 8107, 8108, 8109, 8110};
const std::vector<int> kThreads = {8005, 8005, 8005, 8005, 8005};
constexpr const char* kOneDoll = "Adventure_Kitty";  // 5 hit points a trip

// Fixture for tests that need a live window. A test adds its dolls with Doll, opens the window
// with Window, and then acts on the widgets directly instead of sending input events.
class AdventureWindowTest : public manager_test::ManagerTestFixture {
 protected:
  AdventureWindowTest() : ManagerTestFixture("adventure_window") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    // The clock is fixed at 03:00 so that the time stamps in the capybara records have a known
    // meaning: 03:30 is still to come and 02:00 has passed. Moving this time changes what those
    // tests check.
    engine_->clock().Set(sys_days{year{2026} / December / 27} + hours{3});
    save = game::SaveManager::instance();
    workshop = engine::GameObject::Create("Doll_Create")->AddComponent<game::Area_Doll>();
    game::AreaManager* areas = game::AreaManager::instance();
    // Puts the workshop in the manager's table under the Doll_Create index, so code that asks the
    // manager for that area gets the one whose shelf Doll fills.
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(game::AreaManager::Area_Flag::Doll_Create))] =
        workshop;
  }
  // Saves a doll and then reloads the shelf. The order matters, because the reload can only pick
  // up what has already been saved.
  void Doll(const std::string& key, int hp) {
    save->Save_DollInfo(key, "", kParts, kThreads, hp, false);
    workshop->Shelf()->Load_Data();
  }
  // Builds a new canvas and window on each call and opens it on the one-doll adventure. A test
  // that needs another page calls Init again on the returned window.
  game::UI_Adventure* Window() {
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    game::UI_Adventure* ui = game::UI_Adventure::Layout(canvas);
    ui->gameObject()->SetActive(true);
    ui->Init(kOneDoll);
    return ui;
  }
  // The keys the open doll picker offers.
  std::vector<std::string> Offered(game::UI_Adventure* ui) {
    std::vector<std::string> keys;
    // A closed picker also gives an empty list, so an empty result alone does not tell a closed
    // picker from one with nothing to offer.
    if (!ui->m_dollPicker->gameObject()->activeSelf()) return keys;
    for (auto& slot : ui->m_dollPicker->m_itemObjectList) {
      auto* doll = slot->GetComponent<game::Item_SelectScroll_Doll>();
      // Entries without a doll component or without doll info are skipped, so only real dolls are
      // counted.
      if (doll && doll->m_dollInfo) keys.push_back(doll->m_dollInfo->m_strSlotKey);
    }
    return keys;
  }
  game::SaveManager* save = nullptr;
  game::Area_Doll* workshop = nullptr;
};

TEST_F(AdventureWindowTest, TheSlotOffersOnlyShelfDollsTheOtherSlotDoesNotHold) {
  Doll("13", 100);
  Doll("12", 100);
  game::UI_Adventure* ui = Window();
  ui->Init("Adventure_Support");  // two dolls
  // Fills the second slot without opening the picker. With one of two seats taken, the button
  // still asks for a doll, and the first slot's picker must leave "12" out.
  ui->m_dollSlots[1]->Select_Doll("12");
  EXPECT_EQ(ui->m_btnGoText->text, "인형을 골라 주세요");
  ui->m_dollSlots[0]->OnClick();
  EXPECT_EQ(Offered(ui), std::vector<std::string>{"13"});
  ui->m_dollSlots[0]->Select_Doll("13");
  EXPECT_EQ(ui->m_dollSlots[0]->CODE(), "13");
  // The choice has to reach the window's own seat as well as the slot, and it also closes the
  // picker and changes the button to its departure text.
  EXPECT_EQ(ui->m_seat1, "13");
  EXPECT_FALSE(ui->m_dollPicker->gameObject()->activeSelf());
  EXPECT_EQ(ui->m_btnGoText->text, "모험 떠나기");
}

TEST_F(AdventureWindowTest, ADollWithTooFewHitPointsLeavesThePickerOpenAndTheSlotAsItWas) {
  // 3 hit points are fewer than the 5 this trip costs.
  Doll("13", 3);
  game::UI_Adventure* ui = Window();
  ui->m_dollSlots[0]->OnClick();
  // The weak doll is still offered: the refusal comes on selection, not by filtering the list.
  ASSERT_EQ(Offered(ui), std::vector<std::string>{"13"});
  ui->m_dollSlots[0]->Select_Doll("13");
  EXPECT_TRUE(ui->m_dollPicker->gameObject()->activeSelf());
  EXPECT_EQ(ui->m_dollSlots[0]->CODE(), "");
  EXPECT_EQ(ui->m_btnGoText->text, "인형을 골라 주세요");
}

TEST_F(AdventureWindowTest, NoFreeSpecialDollOpensNoPicker) {
  game::UI_Adventure* ui = Window();
  ui->m_dollSlots[0]->OnClick();
  EXPECT_FALSE(ui->m_dollPicker->gameObject()->activeSelf());
}

TEST_F(AdventureWindowTest, TheCapybaraSlotReadsItsRecord) {
  // A rest that ends at 03:30 is kept, while one that ended at 02:00 returns the slot to
  // BEFROE_SET. The record is compared as well, because drawing the slot can change what is saved.
  const struct {
    const char* record;
    AdventureCapybaraSlot::STATE state;
    const char* after;  // the record once drawn
  } cases[] = {
      {"", AdventureCapybaraSlot::STATE::BEFROE_SET, ""},
      {"rest,20261227033000", AdventureCapybaraSlot::STATE::REST, "rest,20261227033000"},
      {"rest,20261227020000", AdventureCapybaraSlot::STATE::BEFROE_SET, ""},
      {"adventure,20261227033000", AdventureCapybaraSlot::STATE::DOING, "adventure,20261227033000"},
  };
  game::UI_Adventure* ui = Window();
  for (const auto& c : cases) {
    // One window serves all rows, so the record must be written before Init, which reads it and
    // replaces the state left by the row before.
    save->Save_GeneralInfo(AdventureRecord::kCapybaraKey, c.record);
    ui->m_capybaraSlot->Init();
    EXPECT_EQ(ui->m_capybaraSlot->State(), c.state) << c.record;
    EXPECT_EQ(save->Get_GeneralInfo(AdventureRecord::kCapybaraKey), c.after) << c.record;
  }
}

TEST_F(AdventureWindowTest, ATapChoosesTheFreeCapybaraAndATapAgainLetsItStay) {
  game::UI_Adventure* ui = Window();
  ui->m_capybaraSlot->OnClick();
  EXPECT_EQ(ui->m_capybaraSlot->State(), AdventureCapybaraSlot::STATE::AFTER_SET);
  EXPECT_TRUE(ui->m_useCapybara);
  ui->m_capybaraSlot->OnClick();
  EXPECT_EQ(ui->m_capybaraSlot->State(), AdventureCapybaraSlot::STATE::BEFROE_SET);
  EXPECT_FALSE(ui->m_useCapybara);
}

TEST_F(AdventureWindowTest, TheCapybaraSlotIgnoresTapsOnARunningPage) {
  Doll("13", 100);
  game::UI_Adventure* ui = Window();
  ui->Next_Doll(0);
  ui->OnClick_Go();
  // Without a confirmed run, the tap below would choose the capybara, as it does on an idle page.
  ASSERT_TRUE(ui->IsAdventure());
  ASSERT_EQ(ui->m_capybaraSlot->State(), AdventureCapybaraSlot::STATE::BEFROE_SET);
  ui->m_capybaraSlot->OnClick();
  EXPECT_EQ(ui->m_capybaraSlot->State(), AdventureCapybaraSlot::STATE::BEFROE_SET);
  EXPECT_FALSE(ui->m_useCapybara);
}

TEST_F(AdventureWindowTest, TheAdEndsTheRestOnlyWhenWatched) {
  for (bool watched : {false, true}) {
    // Written anew for each pass and before the window opens, since opening it is what puts the
    // slot into REST.
    save->Save_GeneralInfo(AdventureRecord::kCapybaraKey, "rest,20261227033000");
    game::UI_Adventure* ui = Window();
    ASSERT_EQ(ui->m_capybaraSlot->State(), AdventureCapybaraSlot::STATE::REST);
    game::MoPubManager::Instance()->m_isAdSuccess = watched;
    ui->m_capybaraSlot->Show_AD();
    // The outcome is checked after a few frames, not directly after the call, to give the ad's
    // result time to arrive. A watched ad then goes straight to AFTER_SET, with no further tap
    // needed.
    for (int frame = 0; frame < 8; ++frame) engine_->Frame(1.0f / 60.0f);
    EXPECT_EQ(ui->m_capybaraSlot->State(),
              watched ? AdventureCapybaraSlot::STATE::AFTER_SET : AdventureCapybaraSlot::STATE::REST);
    EXPECT_EQ(save->Get_GeneralInfo(AdventureRecord::kCapybaraKey), watched ? "" : "rest,20261227033000");
    EXPECT_EQ(ui->m_useCapybara, watched);
  }
}

TEST_F(AdventureWindowTest, ANavigationButtonIsMarkedOnceItsAdventureIsOverUntilItOpens) {
  game::UI_Adventure* ui = Window();
  game::AdventureNaviButton* button = ui->m_navi->m_naviButtonList.at(1).get();
  AdventureRecord::Start("Adventure_doggy", 1, 60.0f, false);
  button->Init(1, "Adventure_doggy");
  EXPECT_FALSE(button->IsNew());
  EXPECT_TRUE(button->m_adventure);
  // One second past the 60-second run. No frame is drawn here, so Init is called again to make the
  // button look at the record with the new time.
  engine_->clock().Shift(seconds(61));
  button->Init(1, "Adventure_doggy");
  EXPECT_TRUE(button->IsNew());
  EXPECT_FALSE(button->m_adventure);
  // Opening the page through the navigation removes the mark and leaves button 1 open while button
  // 0 is not.
  ui->m_navi->Open_Navi(1);
  EXPECT_FALSE(button->IsNew());
  EXPECT_TRUE(button->IsOpen());
  EXPECT_FALSE(ui->m_navi->m_naviButtonList.at(0)->IsOpen());
}

TEST_F(AdventureWindowTest, ARewardNameGivesItsPicture) {
  using RT = game::AdventureDiscoverItem::RenderType;
  // The name alone selects the atlas, sprite and render type. "_SP_doggy" loses its prefix and
  // becomes "icon_interior_doggy"; "wall_1" gains "thumbnail_" and uses Interior_Thumbnail, while
  // a name that already starts with it stays unchanged and uses Interior. RoastedTea_Leaf is the
  // one row drawn as a skeleton.
  const struct {
    const char* name;
    RT type;
    const char* atlas;
    const char* sprite;
  } cases[] = {
      {"_SP_doggy", RT::PICTURE, "Icon", "icon_interior_doggy"},
      {"seed", RT::PICTURE, "Icon", "icon_seeds"},
      {"no_such_pool", RT::PICTURE, "Icon", ""},
      {"Dollar", RT::PICTURE, "Item_SpecialShop", "item_dollar1"},
      {"Heart", RT::PICTURE, "Item_SpecialShop", "item_heart1"},
      {"Cotton", RT::PICTURE, "Item_Dummy", "Cotton"},
      {"RoastedTea_Leaf", RT::SKELETON, "Item_Dummy", "RoastedTea_Leaf_icon"},
      {"thumbnail_table_1", RT::PICTURE, "Interior", "thumbnail_table_1"},
      {"wall_1", RT::PICTURE, "Interior_Thumbnail", "thumbnail_wall_1"},
  };
  for (const auto& c : cases) {
    const auto p = game::AdventureDiscoverItem::Picture_Of(c.name);
    EXPECT_EQ(p.type, c.type) << c.name;
    EXPECT_EQ(p.atlas, c.atlas) << c.name;
    EXPECT_EQ(p.sprite, c.sprite) << c.name;
  }
}

}  // namespace
