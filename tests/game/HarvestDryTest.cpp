/*
 * Takes one drying tray through laying, drying, turning, moulding, healing by an ad and
 * collecting, and checks its level, condition, countdown and saved record along the way. The
 * fixture registers a garden first, because the tray takes the supply buff from it, then loads the
 * tray as slot 41, the key its record is read back under. Countdowns are ended through RunOut or
 * set directly, and states from an earlier session are built by writing a record and loading it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/garden/Area_Harvest.h"
#include "game/garden/Harvest_Slot_Dry.h"
#include "game/hall/AreaManager.h"
#include "game/online/AchieveController.h"
#include "game/online/MoPubManager.h"
#include "platform/LocalNotificationService.h"
#include "tests/game/GardenSlotFixture.h"
#include "tests/game/RecordedCalls.h"

namespace {

using game::Harvest_Slot;
using game::Harvest_Slot_Dry;
using game::ItemManager;
using game::SaveManager;
using LEVEL = Harvest_Slot::LEVEL;
using CONDITION = Harvest_Slot::CONDITION;
using garden_test::kDay;
using garden_test::kNow;

// "Freshtea_Leaf" dries in two stages, 900 s and 1800 s, into "GreenTea_Leaf".
constexpr float kStage1 = 900.0f;
constexpr float kStage2 = 1800.0f;

// Tray 1 of the drying rack on a fixed clock, with a garden whose buffs it reads.
class HarvestDryTest : public garden_test::GardenSlotFixture {
 protected:
  HarvestDryTest() : GardenSlotFixture("harvest-dry") {}
  void SetUp() override {
    GardenSlotFixture::SetUp();
    // The garden is registered and given a frame before the tray exists, so its buff fields are
    // there to be read from the first Load on.
    garden_ = engine::GameObject::Create("Harvest")->AddComponent<game::Area_Harvest>();
    game::AreaManager::instance()->m_Area[6] = garden_;
    Frames(1);
    tray_ = engine::GameObject::Create("Tray")->AddComponent<Harvest_Slot_Dry>();
    Harvest_Slot_Dry::Layout(tray_);
    tray_->Load(4, 1, std::nullopt);
    // Drops the calls recorded during setup, because the achievements are later compared as a
    // whole list.
    engine::Recorder::Get().Clear();
  }
  // Each call ends the countdown that runs at that moment. On an untended tray the first call ends
  // the stage and the second ends the care limit.
  void RunOut() { GardenSlotFixture::RunOut(tray_); }
  void Expect(LEVEL level, CONDITION condition) const { ExpectState(tray_, level, condition); }
  std::optional<game::SaveHarvestInfo> Record() const { return Save()->Get_SaveHarvestInfo("41"); }
  // A tray gone mouldy at that level.
  void Mouldy(LEVEL level) {
    // The end time is left empty, as a mouldy tray has no countdown to resume. Loading such a
    // record reaches the mould without running out any stage.
    Save()->Save_HarvestInfo("41", 0, 0, Code("Freshtea_Leaf"), Harvest_Slot::Name(level), "DEAD", "");
    tray_->Load(4, 1, Record());
    Expect(level, CONDITION::DEAD);
  }
  // Plays a healing ad. The cooldown is zeroed because a harvest ad leaves one behind and one test
  // plays several in a row; the two frames let the result reach the tray.
  void WatchAd() {
    game::MoPubManager::Instance()->m_fCoolTimeHarvest = 0.0f;
    tray_->OnClick_HealAD();
    Frames(2);
  }

  Harvest_Slot_Dry* tray_ = nullptr;
  game::Area_Harvest* garden_ = nullptr;
};

TEST_F(HarvestDryTest, LaidLeavesDryStageByStageWithATurnBetweenThenAreCollectedOnce) {
  EXPECT_EQ(tray_->Get_Mode(), game::Area_Harvest::Mode::Dry);
  tray_->Set_Item(Code("Freshtea_Leaf"));
  Expect(LEVEL::FIRST, CONDITION::NORMAL);
  EXPECT_FLOAT_EQ(tray_->m_fLastTime, kStage1);
  ASSERT_TRUE(Record());
  EXPECT_EQ(Record()->m_iItemCode, Code("Freshtea_Leaf"));
  // The record keeps the clock time at which the stage ends, now plus 900 s, and not the seconds
  // left, so a later load can tell how long ago it ended.
  EXPECT_EQ(Record()->m_strLastTime, At(900));
  EXPECT_TRUE(tray_->m_spriteLeefs->gameObject()->activeSelf());
  RunOut();
  Expect(LEVEL::FIRST, CONDITION::CARE);
  EXPECT_FLOAT_EQ(tray_->m_fLastTime, kDay);
  // A tap on a tray that waits turns it.
  tray_->MouseClickEvt();
  Expect(LEVEL::SECOND, CONDITION::NORMAL);
  EXPECT_FLOAT_EQ(tray_->m_fLastTime, kStage2);
  EXPECT_TRUE(device_->Find(3).has_value()) << "the end notice for the last stage";
  RunOut();
  Expect(LEVEL::THIRD, CONDITION::Complete);
  const int before = Count("GreenTea_Leaf");
  tray_->MouseClickEvt();
  const int got = Count("GreenTea_Leaf") - before;
  EXPECT_TRUE(got == 1 || got == 2) << got;
  EXPECT_EQ(Save()->Get_GeneralInfo("DryCount"), "1");
  EXPECT_EQ(recorded::Details("ServerManager", "Acheive"),
            (std::vector<std::string>{"48", "64"})) << "the first harvest and the first drying";
  // Empty at once: no rest, and a record that says so.
  Expect(LEVEL::NONE, CONDITION::NORMAL);
  EXPECT_FALSE(tray_->m_spriteLeefs->gameObject()->activeSelf());
  ASSERT_TRUE(Record());
  EXPECT_EQ(Record()->m_iItemCode, 0);
  EXPECT_EQ(Record()->m_strLevel, "NONE");
  EXPECT_EQ(Record()->m_strCondition, "NORMAL");
  EXPECT_EQ(Record()->m_strLastTime, "");
  // A second tap collects nothing more.
  tray_->MouseClickEvt();
  EXPECT_EQ(Count("GreenTea_Leaf") - before, got);
}

TEST_F(HarvestDryTest, AnUntendedTrayGoesMouldyUnlessTheSupplyBuffRuns) {
  struct Case {
    const char* what;
    bool finished;
    bool supply;
    LEVEL wantLevel;
    CONDITION want;
  };
  // Without the buff the care limit ends in mould at the level where the tray waited. With it the
  // first stage passes straight into the second, and finished leaves outlive the limit.
  for (const Case& c : {Case{"waiting, no buff", false, false, LEVEL::FIRST, CONDITION::DEAD},
                        Case{"finished, no buff", true, false, LEVEL::THIRD, CONDITION::DEAD},
                        Case{"waiting, the buff turns it at once", false, true, LEVEL::SECOND, CONDITION::NORMAL},
                        Case{"finished, the buff keeps it", true, true, LEVEL::THIRD, CONDITION::Complete}}) {
    SCOPED_TRACE(c.what);
    garden_->m_strSupplyBuffDestTime = c.supply ? At(3 * 86400) : "";
    tray_->Set_Item(Code("Freshtea_Leaf"));
    if (c.finished) {
      // Ends the first stage and turns the leaves, so that the RunOut below ends the second. With
      // the buff the tray has already turned itself, and the tap meets drying leaves.
      RunOut();
      tray_->MouseClickEvt();
    }
    RunOut();
    // The care limit runs out on a tray still waiting or finished.
    if (tray_->Condition() != CONDITION::NORMAL) RunOut();
    Expect(c.wantLevel, c.want);
    tray_->Reset_Item();
  }
}

TEST_F(HarvestDryTest, HealingResumesAnEarlyTrayAndFinishesALaterOne) {
  struct Case {
    LEVEL died;
    LEVEL wantLevel;
    CONDITION want;
    float wantLeft;
  };
  // Healing moves the tray on instead of repeating the level it died in: FIRST goes to the 1800 s
  // stage, SECOND to finished leaves. THIRD has nothing after it and stays, with a full day to be
  // collected.
  for (const Case& c : {Case{LEVEL::FIRST, LEVEL::SECOND, CONDITION::NORMAL, kStage2},
                        Case{LEVEL::SECOND, LEVEL::THIRD, CONDITION::Complete, kDay},
                        Case{LEVEL::THIRD, LEVEL::THIRD, CONDITION::Complete, kDay}}) {
    SCOPED_TRACE(Harvest_Slot::Name(c.died));
    Mouldy(c.died);
    WatchAd();
    Expect(c.wantLevel, c.want);
    EXPECT_NEAR(tray_->m_fLastTime, c.wantLeft, 1.0f);
  }
  // A failed ad leaves the mould.
  Mouldy(LEVEL::FIRST);
  game::MoPubManager::Instance()->m_isAdSuccess = false;
  WatchAd();
  Expect(LEVEL::FIRST, CONDITION::DEAD);
}

TEST_F(HarvestDryTest, AMouldyLeafLaysAMouldyTrayAndTakesOneUnit) {
  ItemManager::instance()->Add_Item(Code("Dry_mildew"), 2);
  tray_->m_strSlotKey = "41";
  tray_->Set_Item(Code("Dry_mildew"));
  EXPECT_EQ(Count("Dry_mildew"), 1);
  ASSERT_TRUE(Record());
  // The record names the fresh leaf, not the mouldy one, and stands in the last drying stage, so a
  // single healing ad finishes it.
  EXPECT_EQ(Record()->m_iItemCode, Code("Freshtea_Leaf"));
  EXPECT_EQ(Record()->m_strLevel, "SECOND");
  EXPECT_EQ(Record()->m_strCondition, "DEAD");
  tray_->Load(4, 1, Record());
  Expect(LEVEL::SECOND, CONDITION::DEAD);
  WatchAd();
  Expect(LEVEL::THIRD, CONDITION::Complete);
}

TEST_F(HarvestDryTest, DiscardingATrayWithdrawsItsEndNotice) {
  tray_->Set_Item(Code("Freshtea_Leaf"));
  RunOut();
  tray_->MouseClickEvt();
  // The notice has to be there first, or its absence after the reset would prove nothing.
  ASSERT_TRUE(device_->Find(3).has_value());
  tray_->Reset_Item();
  Expect(LEVEL::NONE, CONDITION::NORMAL);
  EXPECT_FALSE(device_->Find(3).has_value());
}

TEST_F(HarvestDryTest, AnItemThatDoesNotDryLeavesTheTrayEmpty) {
  for (const char* name : {"Peppermint_Seed", "Dollar"}) {
    SCOPED_TRACE(name);
    tray_->Set_Item(Code(name));
    Expect(LEVEL::NONE, CONDITION::NORMAL);
    EXPECT_FALSE(tray_->ITEM_CODE().has_value());
    EXPECT_FALSE(tray_->m_spriteTray->gameObject()->activeSelf());
  }
}

TEST_F(HarvestDryTest, TheSpeedUpAdCanEndAStageAtOnce) {
  tray_->Set_Item(Code("Freshtea_Leaf"));
  // The ad takes 600 s off the countdown, so 500 s left becomes 100 s past the end. With more than
  // 600 s left the stage would go on.
  tray_->m_fLastTime = 500.0f;
  tray_->OnClick_AD();
  Frames(2);
  EXPECT_GT(game::MoPubManager::Instance()->m_fCoolTimeHarvest, 0.0f);
  // 100 s past the stage's end: the next frame asks for a turn.
  Frames(1);
  Expect(LEVEL::FIRST, CONDITION::CARE);
}

// The text shows the whole seconds plus one, not a plain ceiling: 299.5 gives 299 + 1 = 300, so
// 5:00, while an even 300 gives 301, so 5:01.
TEST_F(HarvestDryTest, TheStageTextRoundsTheSecondsUp) {
  EXPECT_EQ(Harvest_Slot_Dry::TimerText(300.0f), "5:01");
  EXPECT_EQ(Harvest_Slot_Dry::TimerText(299.5f), "5:00");
  EXPECT_EQ(Harvest_Slot_Dry::TimerText(1800.0f), "30:01");
}

// A tray saved before the game closed, loaded N seconds after its saved end.
TEST_F(HarvestDryTest, ATrayLoadedAfterTheGameWasClosedCatchesUp) {
  struct Case {
    const char* what;
    const char* level;
    const char* condition;
    int end;  // the saved end, seconds from now
    bool supply;
    LEVEL wantLevel;
    CONDITION want;
    float wantLeft;  // 0 where the countdown does not matter
  };
  const int h = 3600;
  // A stage that ended while the game was closed is judged by its age. Two hours leave the tray
  // waiting with a full day, not 22 hours; 25 hours are past the one-day limit and give mould.
  // With the buff the second stage counts from the end of the first, so 1800 s less 100 s leaves
  // 1700 s.
  for (const Case& c : {
           Case{"still drying", "FIRST", "NORMAL", 300, false, LEVEL::FIRST, CONDITION::NORMAL, 300.0f},
           Case{"stage 1 ended 2 h ago: waits to be turned", "FIRST", "NORMAL", -2 * h, false, LEVEL::FIRST,
                CONDITION::CARE, kDay},
           Case{"stage 1 ended 25 h ago: mouldy", "FIRST", "NORMAL", -25 * h, false, LEVEL::FIRST, CONDITION::DEAD, 0.0f},
           Case{"stage 2 ended 1 h ago: dry", "SECOND", "NORMAL", -h, false, LEVEL::THIRD, CONDITION::Complete, kDay},
           Case{"the supply buff turned it at the end of stage 1", "FIRST", "NORMAL", -100, true, LEVEL::SECOND,
                CONDITION::NORMAL, kStage2 - 100.0f},
           Case{"waiting for a turn, 10 h left", "FIRST", "CARE", 10 * h, false, LEVEL::FIRST, CONDITION::CARE, 10.0f * h},
           Case{"dry and waiting", "THIRD", "Complete", 5 * h, false, LEVEL::THIRD, CONDITION::Complete, 5.0f * h},
           Case{"mouldy stays mouldy", "SECOND", "DEAD", 0, false, LEVEL::SECOND, CONDITION::DEAD, 0.0f},
           Case{"empty", "NONE", "NORMAL", 0, false, LEVEL::NONE, CONDITION::NORMAL, 0.0f}}) {
    SCOPED_TRACE(c.what);
    garden_->m_strSupplyBuffDestTime = c.supply ? At(3 * 86400) : "";
    // The buff began 5 h back, so it was already running when the first stage ended 100 s ago; the
    // turn belongs to that moment, not to the loading.
    garden_->m_strSupplyBuffStart = c.supply ? At(-5 * h) : "";
    const bool empty = std::string(c.level) == "NONE";
    game::SaveHarvestInfo record;
    record.m_iItemCode = empty ? 0 : Code("Freshtea_Leaf");
    record.m_strLevel = c.level;
    record.m_strCondition = c.condition;
    record.m_strLastTime = empty ? "" : At(c.end);
    tray_->Load(4, 1, record);
    Frames(1);
    Expect(c.wantLevel, c.want);
    if (c.wantLeft > 0.0f) {
      EXPECT_NEAR(tray_->m_fLastTime, c.wantLeft, 1.0f);
    }
  }
}

}  // namespace
