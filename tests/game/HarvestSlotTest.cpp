/*
 * Drives one pot place, its garden area and the save behind them through a plant's life, from
 * sowing, watering and ripening to harvest, rest, death, healing and removal. A test puts items
 * into slot_, clicks it, runs its clock out or writes m_fLastTime by hand, and then compares level
 * and condition, item counts, notices and the saved record. Buffs live in the garden area, so a
 * test fetches it through Garden() before it sets them. The later tests work on whole shelves,
 * whose records must be in the save before the garden is set up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/garden/Area_Harvest.h"
#include "game/garden/Harvest_Section.h"
#include "game/garden/Harvest_Slot_Plant.h"
#include "game/hall/AreaManager.h"
#include "game/online/MoPubManager.h"
#include "platform/LocalNotificationService.h"
#include "tests/game/GardenSlotFixture.h"
#include "tests/game/RecordedCalls.h"

namespace {

using game::Harvest_Slot;
using game::Harvest_Slot_Plant;
using game::ItemManager;
using game::SaveManager;
using LEVEL = Harvest_Slot::LEVEL;
using CONDITION = Harvest_Slot::CONDITION;
using garden_test::kDay;
using garden_test::kNow;


// One pot place on shelf 1 of a save in a fresh data folder, on a fixed clock, with the notices allowed.
class HarvestSlotTest : public garden_test::GardenSlotFixture {
 protected:
  HarvestSlotTest() : GardenSlotFixture("harvest-slot") {}
  void SetUp() override {
    GardenSlotFixture::SetUp();
    slot_ = engine::GameObject::Create("Slot")->AddComponent<Harvest_Slot_Plant>();
    Harvest_Slot_Plant::Layout(slot_);
    // Loading without a record gives an empty place. Its save key is the shelf followed by the
    // place, so shelf 1, place 1 is "11", the key that Record() reads.
    slot_->Load(1, 1, std::nullopt);
  }
  void RunOut() { GardenSlotFixture::RunOut(slot_); }
  // The order of the three calls matters: the place asks for a pot, then dirt, then a seed, and
  // Set_Item is given what the current mode is waiting for.
  void Plant(const char* pot, const char* dirt, const char* seed) {
    slot_->Set_Item(Code(pot));
    slot_->Set_Item(Code(dirt));
    slot_->Set_Item(Code(seed));
  }
  // A garden area whose buffs the slot reads.
  game::Area_Harvest* Garden() {
    if (!garden_) {
      garden_ = engine::GameObject::Create("Harvest")->AddComponent<game::Area_Harvest>();
      game::AreaManager::instance()->m_Area[6] = garden_;
      // Its first frame reads the buffs from the save; a test sets them after that.
      Frames(1);
    }
    return garden_;
  }
  void Expect(LEVEL level, CONDITION condition) const { ExpectState(slot_, level, condition); }
  std::optional<game::SaveHarvestInfo> Record() const { return Save()->Get_SaveHarvestInfo("11"); }

  Harvest_Slot_Plant* slot_ = nullptr;
  game::Area_Harvest* garden_ = nullptr;
};

// Walks the whole cycle once. Stages 1 and 2 end in CARE and need a click to go on; stage 3 ends
// in Complete, where the click harvests and starts the rest.
TEST_F(HarvestSlotTest, ASeedWaitsForItsFirstWaterThenGrowsStageByStageToAHarvest) {
  EXPECT_EQ(slot_->Get_Mode(), game::Area_Harvest::Mode::Pot);
  slot_->Set_Item(Code("Pot_S_1"));
  EXPECT_EQ(slot_->Get_Mode(), game::Area_Harvest::Mode::Dirt);
  slot_->Set_Item(Code("Dirt1"));
  EXPECT_EQ(slot_->Get_Mode(), game::Area_Harvest::Mode::Plant);
  slot_->Set_Item(Code("TeaTree_Seed"));
  Expect(LEVEL::ZERO, CONDITION::CARE);
  // The unwatered seed shows the same 600 s as stage 1, but the end of this countdown changes
  // nothing; the click is what moves the level on.
  EXPECT_FLOAT_EQ(slot_->m_fLastTime, 600.0f);
  // Running out of the first countdown neither kills nor waters a freshly sown pot.
  RunOut();
  Expect(LEVEL::ZERO, CONDITION::CARE);
  slot_->MouseClickEvt();
  Expect(LEVEL::FIRST, CONDITION::NORMAL);
  EXPECT_FLOAT_EQ(slot_->m_fLastTime, 600.0f);
  EXPECT_TRUE(device_->Find(2).has_value()) << "the water notice for the end of stage 1";
  RunOut();
  Expect(LEVEL::FIRST, CONDITION::CARE);
  EXPECT_FLOAT_EQ(slot_->m_fLastTime, kDay);
  slot_->MouseClickEvt();
  Expect(LEVEL::SECOND, CONDITION::NORMAL);
  EXPECT_FLOAT_EQ(slot_->m_fLastTime, 1200.0f);
  RunOut();
  slot_->MouseClickEvt();
  Expect(LEVEL::THIRD, CONDITION::NORMAL);
  EXPECT_TRUE(device_->Find(3).has_value()) << "the end notice for the last stage";
  RunOut();
  Expect(LEVEL::FORTH, CONDITION::Complete);
  EXPECT_EQ(Save()->Get_GeneralInfo("HarvestCount"), "1");
  const int leaves = Count("Freshtea_Leaf");
  slot_->MouseClickEvt();
  EXPECT_EQ(Count("Freshtea_Leaf"), leaves + 1);
  EXPECT_EQ(Harvest_Slot::Name(slot_->Condition()), std::string("REST"));
  EXPECT_FLOAT_EQ(slot_->m_fLastTime, 300.0f);
  // The rest ends with pot and dirt kept, ready for a new seed.
  RunOut();
  Expect(LEVEL::NONE, CONDITION::NORMAL);
  EXPECT_EQ(slot_->Get_Mode(), game::Area_Harvest::Mode::Plant);
  ASSERT_TRUE(Record());
  EXPECT_EQ(Record()->m_iPotCode, Code("Pot_S_1"));
  // The seed's code alone is cleared. Pot and dirt stay in the record, which is why the mode above
  // is already Plant.
  EXPECT_EQ(Record()->m_iItemCode, 0);
}

// The rows show the rules when read against Dirt1: Dirt3 cuts the rest to 0.6 (1800 to 1080, 300
// to 180), Dirt2 cuts the first stage from 600 to 480, and Dirt4 raises the small pot's harvest
// from 1 to 2.
TEST_F(HarvestSlotTest, PotAndDirtSetTheHarvestTheRestAndTheStageLengths) {
  struct Case {
    const char* pot;
    const char* dirt;
    int harvested;
    float rest;
    float firstStage;
  };
  for (const Case& c : {Case{"Pot_L_1", "Dirt1", 3, 1800.0f, 600.0f}, Case{"Pot_M_1", "Dirt4", 3, 900.0f, 600.0f},
                        Case{"Pot_S_1", "Dirt4", 2, 300.0f, 600.0f}, Case{"Pot_S_1", "Dirt3", 1, 180.0f, 600.0f},
                        Case{"Pot_L_1", "Dirt3", 3, 1080.0f, 600.0f}, Case{"Pot_S_1", "Dirt2", 1, 300.0f, 480.0f}}) {
    SCOPED_TRACE(std::string(c.pot) + " " + c.dirt);
    slot_->Set_Empty(true);
    Plant(c.pot, c.dirt, "TeaTree_Seed");
    EXPECT_FLOAT_EQ(slot_->m_fGrowTime.front(), c.firstStage);
    EXPECT_FLOAT_EQ(slot_->m_fRestLimitTime, c.rest);
    slot_->Heal_Tree();  // nothing: a sown pot is not dead
    // Jumps to the end of the last stage instead of running all three. The level is set first
    // because a plant finishes from THIRD; once Complete it stands at FORTH, as the death and
    // healing tests check.
    slot_->Change_Level(LEVEL::THIRD);
    slot_->Change_Condition(CONDITION::Complete, false, -1.0f);
    const int before = Count("Freshtea_Leaf");
    slot_->MouseClickEvt();
    EXPECT_EQ(Count("Freshtea_Leaf"), before + c.harvested);
    EXPECT_FLOAT_EQ(slot_->m_fLastTime, c.rest);
  }
}

// The supply buff does the player's part. A plant whose watering limit runs out is watered and
// goes on to SECOND, and a finished one stays Complete. Without the buff both die at the level
// they had reached.
TEST_F(HarvestSlotTest, AWaitingOrFinishedPlantDiesAfterItsCareLimitUnlessTheSupplyBuffRuns) {
  struct Case {
    CONDITION condition;
    bool supply;
    LEVEL wantLevel;
    CONDITION want;
  };
  for (const Case& c : {Case{CONDITION::CARE, false, LEVEL::FIRST, CONDITION::DEAD},
                        Case{CONDITION::CARE, true, LEVEL::SECOND, CONDITION::NORMAL},
                        Case{CONDITION::Complete, false, LEVEL::FORTH, CONDITION::DEAD},
                        Case{CONDITION::Complete, true, LEVEL::FORTH, CONDITION::Complete}}) {
    SCOPED_TRACE(std::string(Harvest_Slot::Name(c.condition)) + (c.supply ? " with supply" : ""));
    Garden()->m_strSupplyBuffDestTime = c.supply ? At(3600) : "";
    slot_->Set_Empty(true);
    Plant("Pot_S_1", "Dirt1", "TeaTree_Seed");
    slot_->MouseClickEvt();
    if (c.condition == CONDITION::Complete) {
      slot_->Change_Level(LEVEL::THIRD);
      slot_->Change_Condition(CONDITION::Complete, false, -1.0f);
    } else {
      // The buff is off while stage 1 runs out, so this first run-out leaves the plant in CARE.
      // The buff then meets only the second run-out, the one under test.
      Garden()->m_strSupplyBuffDestTime = "";
      RunOut();
      Garden()->m_strSupplyBuffDestTime = c.supply ? At(3600) : "";
    }
    RunOut();
    Expect(c.wantLevel, c.want);
  }
}

// CARE is the exception: the watering limit keeps its normal speed under the buff, so faster
// growth does not also bring the plant's death nearer.
TEST_F(HarvestSlotTest, TheTimeBuffRunsGrowingFinishedAndRestingClocksTwiceAsFast) {
  struct Case {
    CONDITION condition;
    float perSecond;
  };
  for (const Case& c : {Case{CONDITION::NORMAL, 2.0f}, Case{CONDITION::Complete, 2.0f}, Case{CONDITION::REST, 2.0f},
                        Case{CONDITION::CARE, 1.0f}}) {
    SCOPED_TRACE(Harvest_Slot::Name(c.condition));
    Garden()->m_strTimeBuffDestTime = At(3600);
    slot_->Set_Empty(true);
    Plant("Pot_S_1", "Dirt1", "TeaTree_Seed");
    slot_->MouseClickEvt();
    slot_->Change_Condition(c.condition, false, -1.0f);
    slot_->m_fLastTime = 100.0f;
    Frames(60);
    // Sixty frames stand for one second. A doubled clock ends near 98 and the CARE clock near 99,
    // and the 0.05 margin keeps the two results apart.
    EXPECT_NEAR(slot_->m_fLastTime, 100.0f - c.perSecond, 0.05f);
  }
}

// A plant that died waiting at FIRST is healed into SECOND, as if it had been watered. A finished
// one comes back as Complete and is counted again: 1 when it finished, 2 after the healing.
TEST_F(HarvestSlotTest, HealingRevivesTheStageAfterOrTheFinishedPlant) {
  struct Case {
    LEVEL died;
    bool finished;
    LEVEL wantLevel;
    CONDITION want;
    const char* count;
  };
  for (const Case& c : {Case{LEVEL::FIRST, false, LEVEL::SECOND, CONDITION::NORMAL, ""},
                        Case{LEVEL::FORTH, true, LEVEL::FORTH, CONDITION::Complete, "2"}}) {
    SCOPED_TRACE(Harvest_Slot::Name(c.died));
    Save()->Save_GeneralInfo("HarvestCount", "");
    slot_->Set_Empty(true);
    Plant("Pot_S_1", "Dirt1", "TeaTree_Seed");
    slot_->MouseClickEvt();
    if (c.finished) {
      slot_->Change_Level(LEVEL::THIRD);
      slot_->Change_Condition(CONDITION::Complete, false, -1.0f);
    } else {
      // A growing plant needs two run-outs to die: this one ends stage 1 in CARE, the next passes
      // the watering limit. The finished plant needs only the second.
      RunOut();
    }
    RunOut();
    Expect(c.died, CONDITION::DEAD);
    slot_->Heal_Tree();
    Expect(c.wantLevel, c.want);
    EXPECT_EQ(Save()->Get_GeneralInfo("HarvestCount"), c.count);
  }
}

// One timer takes 1800 s off, so 1000 s left becomes -800. Buff leaves the clock below zero, and
// the next frame ends the stage.
TEST_F(HarvestSlotTest, ATimerItemEndsAShortStageAtOnce) {
  ItemManager::instance()->Add_Item(Code("item_timer1"), 2);
  Plant("Pot_S_1", "Dirt1", "TeaTree_Seed");
  slot_->MouseClickEvt();
  slot_->m_fLastTime = 1000.0f;
  // The seconds left and the end time describe the same countdown, so both are set; changing one
  // alone would give the slot two different ends.
  slot_->m_strLastTime = At(1000);
  slot_->Buff();
  EXPECT_EQ(Count("item_timer1"), 1);
  EXPECT_NEAR(slot_->m_fLastTime, -800.0f, 1.0f);
  Frames(1);
  Expect(LEVEL::FIRST, CONDITION::CARE);
}

TEST_F(HarvestSlotTest, WithoutATimerTheShopOpensOnTheGardenItemsAtTheTimer) {
  Plant("Pot_S_1", "Dirt1", "TeaTree_Seed");
  slot_->MouseClickEvt();
  slot_->m_fLastTime = 1000.0f;
  slot_->m_strLastTime = At(1000);
  // The checks below compare the whole list of recorded calls, so anything recorded while planting
  // has to be dropped before Buff runs.
  engine::Recorder::Get().Clear();
  slot_->Buff();
  EXPECT_NEAR(slot_->m_fLastTime, 1000.0f, 1.0f) << "nothing shortened";
  EXPECT_EQ(recorded::Details("StoreManager", "Open_Shop"), std::vector<std::string>{"currency"});
  EXPECT_EQ(recorded::Details("StoreManager", "ChangeScrollValue_ItemName_currency"), std::vector<std::string>{"item_timer1"});
}

// A growth ad takes 600 s off and a rest ad 1800 s, so 3000 becomes 2400 or 1200. A failed ad
// leaves both the clock and the cool time as they were.
TEST_F(HarvestSlotTest, AWatchedAdShortensAStageOrARestAndAFailedOneChangesNothing) {
  struct Case {
    const char* what;
    bool rest;
    bool success;
    float shortened;
  };
  for (const Case& c : {Case{"growth ad", false, true, 600.0f}, Case{"rest ad", true, true, 1800.0f},
                        Case{"failed growth ad", false, false, 0.0f}}) {
    SCOPED_TRACE(c.what);
    game::MoPubManager* ads = game::MoPubManager::Instance();
    ads->m_isAdSuccess = c.success;
    // Clears the wait left by the row before. A success sets it anew, so a value above 14 two
    // frames later comes from this row's ad.
    ads->m_fCoolTimeHarvest = 0.0f;
    slot_->Set_Empty(true);
    Plant("Pot_L_1", "Dirt1", "TeaTree_Seed");
    slot_->MouseClickEvt();
    if (c.rest) {
      slot_->Change_Level(LEVEL::THIRD);
      slot_->Change_Condition(CONDITION::Complete, false, -1.0f);
      slot_->MouseClickEvt();
      ASSERT_EQ(Harvest_Slot::Name(slot_->Condition()), std::string("REST"));
    }
    slot_->m_fLastTime = 3000.0f;
    slot_->m_strLastTime = At(3000);
    if (c.rest) {
      slot_->OnClick_RestAd();
    } else {
      slot_->OnClick_AD();
    }
    Frames(2);
    // End times are whole seconds, and two frames have passed.
    EXPECT_NEAR(slot_->m_fLastTime, 3000.0f - c.shortened, 2.0f);
    if (c.success) {
      const int end = static_cast<int>(3000.0f - c.shortened);
      EXPECT_TRUE(Record()->m_strLastTime == At(end) || Record()->m_strLastTime == At(end - 1)) << Record()->m_strLastTime;
      EXPECT_GT(ads->m_fCoolTimeHarvest, 14.0f);
    } else {
      EXPECT_FLOAT_EQ(ads->m_fCoolTimeHarvest, 0.0f);
    }
  }
}

// Removing a living plant gives its pot back to the bag, while a dead plant costs the pot. In both
// cases the place asks for a pot again.
TEST_F(HarvestSlotTest, RemovingReturnsTheGrowingPlantsPotAndWithdrawsItsEndNotice) {
  struct Case {
    bool dead;
    int potsBack;
  };
  for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
    SCOPED_TRACE(c.dead ? "dead" : "growing");
    slot_->Set_Empty(true);
    Plant("Pot_S_1", "Dirt1", "TeaTree_Seed");
    slot_->MouseClickEvt();
    slot_->Change_Level(LEVEL::THIRD);
    slot_->Change_Condition(CONDITION::NORMAL, false, -1.0f);
    // Posts the end notice for the stage that was set by hand. The assertion after it matters:
    // without a notice to begin with, its absence at the end would prove nothing.
    slot_->Check_Notify();
    ASSERT_TRUE(device_->Find(3).has_value());
    if (c.dead) slot_->Change_Condition(CONDITION::DEAD, false, -1.0f);
    const int pots = Count("Pot_S_1");
    slot_->Reset_Item();
    EXPECT_EQ(Count("Pot_S_1"), pots + c.potsBack);
    EXPECT_FALSE(device_->Find(3).has_value());
    EXPECT_EQ(slot_->Get_Mode(), game::Area_Harvest::Mode::Pot);
  }
}

// These items bring a whole plant record in one step, pot included, so the empty place needs no
// pot or dirt first.
TEST_F(HarvestSlotTest, ASpecialItemTakesOneUnitAndWritesItsPlant) {
  struct Case {
    const char* item;
    const char* level;
    const char* condition;
    const char* pot;
  };
  for (const Case& c : {Case{"DiedTeatree", "FORTH", "DEAD", "Pot_S_1"}, Case{"RestingPot", "REST", "REST", "Pot_S_8"}}) {
    SCOPED_TRACE(c.item);
    slot_->Set_Empty(true);
    ItemManager::instance()->Add_Item(Code(c.item), 3);
    slot_->Set_Item(Code(c.item));
    EXPECT_EQ(Count(c.item), 2);
    ASSERT_TRUE(Record());
    EXPECT_EQ(Record()->m_strLevel, c.level);
    EXPECT_EQ(Record()->m_strCondition, c.condition);
    EXPECT_EQ(Record()->m_iPotCode, Code(c.pot));
    slot_->Load(1, 1, Record());
    EXPECT_EQ(Harvest_Slot::Name(slot_->Condition()), std::string(c.condition));
    ItemManager::instance()->Remove_Item(Code(c.item));
  }
}

// A record saved by an earlier run, loaded at kNow: what the first frame makes of it.
TEST_F(HarvestSlotTest, LoadingCatchesARecordUpWithoutWrongfulDeathsOrCounts) {
  struct Case {
    const char* what;
    const char* level;
    const char* condition;
    int end;
    bool supply;
    LEVEL wantLevel;
    CONDITION want;
    // Checked only when positive; the rows with -1 fix the state alone.
    float wantLeft;
    const char* count = "";
  };
  const int h = 3600;
  // A stage that ended while the game was closed is carried on from its saved end, not from the
  // load. Ended 2 h ago leaves 24 - 2 = 22 h to water; 25 h ago is past the limit, so the plant is
  // dead; a last stage that ended 1 h ago leaves 23 h to harvest.
  for (const Case& c : {
           Case{"stage 1 ended 2 h ago", "FIRST", "NORMAL", -2 * h, false, LEVEL::FIRST, CONDITION::CARE, kDay - 2 * h},
           Case{"stage 1 ended 25 h ago", "FIRST", "NORMAL", -25 * h, false, LEVEL::FIRST, CONDITION::DEAD, -1},
           // It finished while the game was closed: a new harvest, counted once.
           Case{"the last stage ended 1 h ago", "THIRD", "NORMAL", -h, false, LEVEL::FORTH, CONDITION::Complete, kDay - h,
                "1"},
           Case{"a finished plant", "FORTH", "Complete", 1000, false, LEVEL::FORTH, CONDITION::Complete, 1000},
           Case{"a rest that ended", "FORTH", "REST", -10, false, LEVEL::NONE, CONDITION::NORMAL, -1},
           Case{"a seed with the supply buff", "ZERO", "CARE", -2 * h, true, LEVEL::ZERO, CONDITION::CARE, -1},
       }) {
    SCOPED_TRACE(c.what);
    Garden()->m_strSupplyBuffDestTime = c.supply ? At(3600) : "";
    // The buff began 5 h ago, before the seed's countdown ended 2 h ago, so it covers that moment.
    // Even so, the first watering is left to the player.
    Garden()->m_strSupplyBuffStart = c.supply ? At(-5 * h) : "";
    Save()->Save_GeneralInfo("HarvestCount", "");
    game::SaveHarvestInfo record;
    record.m_iPotCode = Code("Pot_S_1");
    record.m_iDirtCode = Code("Dirt1");
    record.m_iItemCode = Code("TeaTree_Seed");
    record.m_strLevel = c.level;
    record.m_strCondition = c.condition;
    record.m_strLastTime = At(c.end);
    slot_->Load(1, 1, record);
    Frames(1);
    Expect(c.wantLevel, c.want);
    if (c.wantLeft > 0.0f) {
      EXPECT_NEAR(slot_->m_fLastTime, c.wantLeft, 1.0f);
    }
    // Restoring a plant saved finished is no new harvest, however often the shelf reloads.
    EXPECT_EQ(Save()->Get_GeneralInfo("HarvestCount"), c.count);
    // This second load takes the record the slot itself saved after catching up, so the plant
    // counted as newly finished must now be read as already finished.
    slot_->Load(1, 1, Record());
    EXPECT_EQ(Save()->Get_GeneralInfo("HarvestCount"), c.count);
  }
}

using HarvestBuffTest = HarvestSlotTest;

// A running buff is extended from its old end and keeps its start: 100 s left plus 600 gives 700.
// With no buff, or an expired one, both times begin at now. An unreadable end also gives now plus
// the addition, but the old start of -700 stays.
TEST_F(HarvestBuffTest, ABuffItemAddsToWhatIsLeftOrStartsAfreshOnTheDeviceClock) {
  struct Case {
    const char* what;
    int end;  // seconds from now of the buff's end before the item; kNoBuff for none
    int start;
    int wantEnd;
    int wantStart;
  };
  constexpr int kNoBuff = 1 << 30;
  constexpr int kUnreadable = kNoBuff + 1;
  for (bool supply : {false, true}) {
    const int add = supply ? 14400 : 600;
    for (const Case& c : {Case{"no buff", kNoBuff, kNoBuff, add, 0}, Case{"100 s left", 100, -500, 100 + add, -500},
                          Case{"expired 50 s ago", -50, -700, add, 0},
                          Case{"an unreadable end counts as ending now", kUnreadable, -700, add, -700}}) {
      SCOPED_TRACE(std::string(supply ? "supply, " : "time, ") + c.what);
      game::Area_Harvest* garden = Garden();
      // References, so that one body can set and reread either buff; copies would still hold the
      // old end after the item was added.
      std::string& end = supply ? garden->m_strSupplyBuffDestTime : garden->m_strTimeBuffDestTime;
      std::string& start = supply ? garden->m_strSupplyBuffStart : garden->m_strTimeBuffStart;
      end = c.end == kNoBuff ? "" : c.end == kUnreadable ? "not a time" : At(c.end);
      start = c.start == kNoBuff ? "" : At(c.start);
      EXPECT_TRUE(supply ? garden->Add_SupplyBuff() : garden->Add_TimeBuff());
      EXPECT_EQ(end, At(c.wantEnd));
      EXPECT_EQ(start, At(c.wantStart));
      EXPECT_EQ(Save()->Get_GeneralInfo(supply ? "SupplyBuff" : "TimeBuff"), At(c.wantEnd));
      EXPECT_EQ(Save()->Get_GeneralInfo(supply ? "SupplyBuffStart" : "TimeBuffStart"), At(c.wantStart));
    }
  }
}

// Moving a running buff's start to now marks the time before it as settled, so a later load cannot
// credit it again. An expired buff loses its end and its start; with no buff the start is still
// written as now.
TEST_F(HarvestBuffTest, AShelfLoadClearsAnExpiredBuffAndMovesARunningTimeBuffsStartToNow) {
  struct Case {
    const char* what;
    std::string timeEnd;
    std::string wantTimeEnd;
    std::string wantTimeStart;
  };
  for (const Case& c : {Case{"expired", At(-10), "", ""}, Case{"running", At(300), At(300), At(0)},
                        Case{"none", "", "", At(0)}}) {
    SCOPED_TRACE(c.what);
    game::Area_Harvest* garden = Garden();
    garden->m_strTimeBuffDestTime = c.timeEnd;
    garden->m_strTimeBuffStart = At(-900);
    garden->m_strSupplyBuffDestTime = At(-5);
    garden->m_strSupplyBuffStart = At(-900);
    garden->Settle_Buffs(true);
    EXPECT_EQ(garden->m_strTimeBuffDestTime, c.wantTimeEnd);
    EXPECT_EQ(Save()->Get_GeneralInfo("TimeBuffStart"), c.wantTimeStart);
    EXPECT_EQ(Save()->Get_GeneralInfo("SupplyBuff"), "");
    EXPECT_EQ(garden->m_strSupplyBuffStart, "");
  }
}

TEST_F(HarvestBuffTest, ContainsLooksOnlyAtTheOwnedPlantShelves) {
  struct Case {
    const char* key;
    int expansions;
    bool want;
  };
  for (const Case& c : {Case{"27", 1, true}, Case{"37", 1, false}, Case{"37", 2, true}, Case{"47", 3, false}}) {
    SCOPED_TRACE(std::string(c.key) + " with " + std::to_string(c.expansions));
    ItemManager* items = ItemManager::instance();
    items->Remove_Item(Code("item_addharvest1"));
    items->Remove_Item(Code("item_addharvest2"));
    // Each expansion is owned once at most; the third asks for one more than the shelves there are.
    if (c.expansions >= 1) items->Add_Item(Code("item_addharvest1"), 1);
    if (c.expansions >= 2) items->Add_Item(Code("item_addharvest2"), c.expansions - 1);
    // Blanks all three places first. The seed left at "27" by the first row would otherwise be
    // found in the second row, where shelf 2 is owned and false is expected.
    for (const char* key : {"27", "37", "47"}) Save()->Save_HarvestInfo(key, 0, 0, 0, "NONE", "NORMAL", "");
    Save()->Save_HarvestInfo(c.key, Code("Pot_S_1"), Code("Dirt1"), Code("TeaTree_Seed"), "FIRST", "NORMAL", At(60));
    EXPECT_EQ(Garden()->Is_Contain(Code("TeaTree_Seed")), c.want);
  }
}

// A garden set up as the scene sets it up: the two visible sections and the hidden copies.
class HarvestAreaTest : public HarvestSlotTest {
 protected:
  // Records, expansions and buff times meant to be loaded must be in the save before this call,
  // since it runs the area's first frame and then loads the shelves.
  game::Area_Harvest* SetUpGarden() {
    game::Area_Harvest* garden = Garden();
    garden->Initiate_Area(game::AreaManager::Area_Flag::Tea_Harvest);
    return garden;
  }
  // This overload hides the base class's Record() without arguments, so the tests of this class
  // read records back through Save() with an explicit key.
  void Record(const std::string& key, const char* level, const char* condition, int end) {
    Save()->Save_HarvestInfo(key, Code("Pot_S_1"), Code("Dirt1"), Code("TeaTree_Seed"), level, condition, At(end));
  }
};

// Only growing plants are forced. The thirsty one at "22" and the empty place "12" keep their
// state, while "21" is finished although its shelf is not on screen.
TEST_F(HarvestAreaTest, ForcingAHarvestFinishesEveryGrowingPlantOfEveryOwnedShelf) {
  ItemManager::instance()->Add_Item(Code("item_addharvest1"), 1);
  Record("11", "FIRST", "NORMAL", 500);
  Record("21", "SECOND", "NORMAL", 900);
  Record("22", "FIRST", "CARE", 80000);
  game::Area_Harvest* garden = SetUpGarden();
  // The player watered the shown shelf's plant since the set-up: the newer record must survive.
  garden->CurrentSection()->Slot(0)->Shorten(100.0f);
  garden->Forced_Complete_Harvest();
  for (const char* key : {"11", "21"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(Save()->Get_SaveHarvestInfo(key));
    EXPECT_EQ(Save()->Get_SaveHarvestInfo(key)->m_strCondition, "Complete");
    EXPECT_EQ(Save()->Get_SaveHarvestInfo(key)->m_strLevel, "FORTH");
  }
  EXPECT_EQ(Save()->Get_SaveHarvestInfo("22")->m_strCondition, "CARE");
  EXPECT_EQ(Save()->Get_SaveHarvestInfo("12")->m_strLevel, "NONE");
  EXPECT_EQ(Save()->Get_GeneralInfo("HarvestCount"), "2");
}

TEST_F(HarvestAreaTest, AShelfNotOnScreenKeepsGrowingInItsHiddenCopy) {
  ItemManager::instance()->Add_Item(Code("item_addharvest1"), 1);
  Record("21", "FIRST", "NORMAL", 1);
  // The garden runs once the player has it.
  game::AreaManager::instance()->Open_Area(game::AreaManager::Area_Flag::Tea_Harvest);
  SetUpGarden();
  // Still growing right after the set-up, so the change 90 frames later comes from the hidden
  // copy's running clock and not from the catch-up at loading.
  EXPECT_EQ(Save()->Get_SaveHarvestInfo("21")->m_strCondition, "NORMAL");
  Frames(90);
  EXPECT_EQ(Save()->Get_SaveHarvestInfo("21")->m_strCondition, "CARE");
}

TEST_F(HarvestAreaTest, TimeBuffTimeIsCreditedToASlotOnceHoweverOftenTheShelvesReload) {
  ItemManager::instance()->Add_Item(Code("item_addharvest1"), 1);
  Save()->Save_GeneralInfo("TimeBuff", At(1000));
  Save()->Save_GeneralInfo("TimeBuffStart", At(-1000));
  // Stage 1 of 600 s began 100 s ago, all of them under the buff.
  Record("21", "FIRST", "NORMAL", 500);
  game::Area_Harvest* garden = SetUpGarden();
  // The credit covers the 100 s the stage has run, not the 1000 s the buff has: 500 - 100 = 400.
  EXPECT_EQ(Save()->Get_SaveHarvestInfo("21")->m_strLastTime, At(400));
  EXPECT_EQ(Save()->Get_GeneralInfo("TimeBuffStart"), At(0));
  // Going to shelf 1 and back reloads the shelves. A second credit of the same 100 s would show as
  // At(300).
  garden->Change_Section(game::Area_Harvest::Section::PLANT_1);
  garden->Change_Section(game::Area_Harvest::Section::PLANT_2);
  EXPECT_EQ(Save()->Get_SaveHarvestInfo("21")->m_strLastTime, At(400));
}

TEST_F(HarvestAreaTest, ATabThatIsNotOwnedLeavesTheShelfOnScreen) {
  game::Area_Harvest* garden = SetUpGarden();
  garden->Change_Section(game::Area_Harvest::Section::PLANT_2);
  EXPECT_EQ(garden->m_eCurrentScetion, game::Area_Harvest::Section::PLANT_1);
  ItemManager::instance()->Add_Item(Code("item_addharvest1"), 1);
  garden->Change_Section(game::Area_Harvest::Section::PLANT_2);
  EXPECT_EQ(garden->m_eCurrentScetion, game::Area_Harvest::Section::PLANT_2);
  EXPECT_EQ(garden->CurrentSection()->Slot(0)->m_strSlotKey, "21");
}

TEST_F(HarvestAreaTest, TheAdventureAlarmWaitsForTheSoonestEndStillToCome) {
  struct Case {
    const char* what;
    std::string kitty;
    std::string doggy;
    float want;
  };
  // Both characters' adventures compete for one alarm. Ends already past are skipped, so -600 and
  // 3600 give 3600, and -1 means that no alarm is set.
  for (const Case& c : {Case{"none running", "", "", -1.0f},
                        Case{"one ended, one to come", "11,12/" + At(-600) + "/False", "13/" + At(3600) + "/False", 3600.0f},
                        Case{"the sooner of two", "11/" + At(1200) + "/False", "13/" + At(3600) + "/False", 1200.0f},
                        Case{"only ended ones", "11/" + At(-5) + "/False", "", -1.0f}}) {
    SCOPED_TRACE(c.what);
    Save()->Save_GeneralInfo("Adventure_Kitty", c.kitty);
    Save()->Save_GeneralInfo("Adventure_doggy", c.doggy);
    Garden()->Init_AdventureTimer();
    EXPECT_NEAR(Garden()->m_time, c.want, 1.0f);
    // A new adventure that ends sooner takes over the alarm.
    Garden()->Set_Time(60.0f);
    // In the rows without an alarm this also shows that -1 is not taken for an end sooner than 60.
    EXPECT_FLOAT_EQ(Garden()->m_time, 60.0f);
  }
}

}  // namespace

