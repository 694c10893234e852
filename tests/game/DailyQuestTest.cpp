/*
 * Checks the daily quest cycle against the shipped tables: when the game day turns, how five
 * quests are drawn, and how the running quest is advanced, rerolled, replaced, restored and
 * finished. The day's list and the quest records are read back from the save, while the running
 * code, the waiting queue and the clear flags sit in the quest manager, so the tests compare the
 * two. A test sets the clock first, then lets Set_DailyQuest or a DailyQuestDay tick act on it. A
 * restart is played by calling Set_DailyQuest again over the same save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DataBaseTestFixture.h"
#include "engine/core/Engine.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/quest/DailyQuestDay.h"
#include "game/quest/DailyQuestList.h"
#include "game/quest/QuestManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/data/MateriorShopData.h"
#include "game/store/StoreManager.h"

namespace {

using game::DailyQuestDay;
using game::DailyQuestList;
using game::QuestManager;
using game::SaveManager;
using namespace std::chrono;
using OPEN = QuestManager::OPEN;
using TYPE = QuestManager::TYPE;

// Device UTC of a game-day time (the game day runs on UTC plus nine hours).
sys_time<milliseconds> GameClock(int y, unsigned m, unsigned d, int h, int min, int s, int ms = 0) {
  // The nine hours come off the whole time point, so the date may change: game time 2026-12-29
  // 00:00 becomes 2026-12-28 15:00 UTC, while 10:00 on the 28th becomes 01:00 UTC of the same
  // date.
  return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s} + milliseconds{ms} - hours{9};
}

// The shipped tables: the daily rows, the catalogue and the material shop the game plays with.
class DailyQuestTest : public tables_test::DataBaseTestFixture {
 protected:
  // The tables are put in place before Load_JsonData reads the quest rows. The fixed tea draw and
  // the fixed seed take chance out of the tests: a tea quest gets item 3101, and the stream
  // repeats its draws on each run. A test that needs another time or seed sets it over these
  // values.
  void SetUp() override {
    DataBaseTestFixture::SetUp();
    PutTables(tables_test::ShippedTables());
    engine_->clock().SetZoneOffsetMinutes(0);
    SetClock(GameClock(2026, 12, 28, 10, 0, 0));
    quests_ = QuestManager::instance();
    save_ = SaveManager::instance();
    quests_->Load_JsonData();
    quests_->m_dailyTeaDraw = [] { return 3101; };  // Greentea_1
    quests_->Stream().Seed(7);
  }
  void SetClock(sys_time<milliseconds> utc) { engine_->clock().Set(utc); }
  void Open(OPEN feature) { quests_->m_canOpenSomething[static_cast<size_t>(feature)] = true; }
  std::optional<game::QuestSaveInfo> Record(const std::string& code) { return save_->Get_QuestInfo(code); }
  std::string List() { return save_->Get_GeneralInfo(DailyQuestList::kListKey); }
  // Keeps the order of the entries, so index 0 is the first quest of the day and index 4 the last;
  // the tests use the index as the quest's position.
  std::vector<std::string> Codes(const std::string& list) {
    std::vector<std::string> codes;
    for (const std::string& entry : DailyQuestList::Entries(list)) codes.push_back(DailyQuestList::CodeOf(entry));
    return codes;
  }
  // A multiset keeps repeats, which matters where one category fills several places, as in {0, 1,
  // 6, 6, 6}.
  std::multiset<int> Categories(const std::string& list) {
    std::multiset<int> out;
    for (const std::string& code : Codes(list)) out.insert(DailyQuestList::Category(code));
    return out;
  }
  // Reads the first counter of the saved record. A missing record, missing counters and an empty
  // vector all give -1, so a result of 0 proves that a record exists and has no progress.
  int Count(const std::string& code) {
    const auto record = Record(code);
    return record && record->m_iCurrentCount && !record->m_iCurrentCount->empty() ? record->m_iCurrentCount->front() : -1;
  }

  QuestManager* quests_ = nullptr;
  SaveManager* save_ = nullptr;
};

// ---- the rollover boundary ----

TEST_F(DailyQuestTest, TheGameDayEndsAtMidnightOfTheShiftedClock) {
  struct Case {
    const char* name;
    sys_time<milliseconds> now;
    float seconds;
  };
  // What is left of the day is rounded up to whole seconds: half a second before midnight still
  // gives 1. Midnight belongs to the new day, so it gives 86400 and not 0. At 10:00 there are 14
  // hours left, or 50400 seconds.
  const Case cases[] = {
      {"a second before midnight", GameClock(2026, 12, 28, 23, 59, 59), 1.0f},
      {"half a second before midnight", GameClock(2026, 12, 28, 23, 59, 59, 500), 1.0f},
      {"just after midnight", GameClock(2026, 12, 29, 0, 0, 0, 20), 86400.0f},
      {"midnight itself starts a whole day", GameClock(2026, 12, 29, 0, 0, 0), 86400.0f},
      {"mid-morning", GameClock(2026, 12, 28, 10, 0, 0), 14.0f * 3600.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetClock(c.now);
    EXPECT_FLOAT_EQ(DailyQuestDay::SecondsToDayEnd(), c.seconds);
  }
  // 23:59:59 KST is 14:59:59 UTC: still the 28th of the game.
  SetClock(GameClock(2026, 12, 28, 23, 59, 59));
  EXPECT_EQ(game::TimeManager::Get_GameToday(), 20261228);
}

TEST_F(DailyQuestTest, TheRolloverWaitsForMidnightAndBuildsTheNewDaysList) {
  SetClock(GameClock(2026, 12, 28, 23, 59, 58));
  quests_->Set_DailyQuest("");
  const std::string running = quests_->m_currentDailyQuestCode;
  ASSERT_FALSE(running.empty());
  // Which quest runs depends on the draw, so three kinds of report are sent to give it a chance to
  // count. The test then holds whatever progress came of it, 0 included, as the value to be kept.
  quests_->Increase_RequireCount_Daily(TYPE::Serve, "Greentea_1", 1);
  quests_->Increase_RequireCount_Daily(TYPE::Earn, "Dollar", 1);
  quests_->Increase_RequireCount_Daily(TYPE::None, "Greentea_1", 1);
  const int progress = Count(running);
  ASSERT_GE(progress, 0);
  EXPECT_FLOAT_EQ(quests_->m_time, 2.0f);

  // The frame count-down runs out a little ahead of the clock: the day stays as it is.
  DailyQuestDay day(*quests_);
  // The count-down started at 2 seconds, and the tick takes off 2.5 while the clock still has 0.1
  // seconds to go. The second tick, with no time passed, covers the frame after the count-down ran
  // out. Neither may change the day, and the count-down must stand above zero afterwards.
  SetClock(GameClock(2026, 12, 28, 23, 59, 59, 900));
  day.Tick(2.5f);
  day.Tick(0.0f);
  EXPECT_EQ(DailyQuestList::Day(List()), 20261228);
  EXPECT_EQ(quests_->m_currentDailyQuestCode, running);
  EXPECT_EQ(Count(running), progress) << "progress of the day is kept until midnight";
  EXPECT_GT(quests_->m_time, 0.0f);

  // At midnight the list of the new day comes, with deadlines at its own end.
  SetClock(GameClock(2026, 12, 29, 0, 0, 0));
  day.Tick(0.1f);
  EXPECT_EQ(DailyQuestList::Day(List()), 20261229);
  EXPECT_FLOAT_EQ(quests_->m_time, 86400.0f);
  const auto fresh = Record(quests_->m_currentDailyQuestCode);
  ASSERT_TRUE(fresh);
  // Deadlines are saved in UTC: the midnight that ends 29 December of the game is 15:00 UTC on the
  // 29th, hence 20261229150000.
  EXPECT_EQ(fresh->m_strTime, "20261229150000");
  EXPECT_EQ(fresh->m_iNumber, QuestManager::kDailySlot);
  EXPECT_EQ(Count(quests_->m_currentDailyQuestCode), 0);
  // The final quest has a slot of its own and runs beside the drawn quest from the start of the
  // day, with the same deadline.
  EXPECT_EQ(Record("DQuest_0001")->m_iNumber, QuestManager::kFinalDailySlot);
  EXPECT_EQ(Record("DQuest_0001")->m_strTime, "20261229150000");

  // The next midnight of the same run builds the next day's list too, whatever the doll quest's notice did.
  quests_->m_isFirst = false;
  SetClock(GameClock(2026, 12, 30, 0, 0, 0));
  day.Tick(0.1f);
  EXPECT_EQ(DailyQuestList::Day(List()), 20261230);
  ASSERT_FALSE(quests_->m_currentDailyQuestCode.empty());
  EXPECT_EQ(Record(quests_->m_currentDailyQuestCode)->m_strTime, "20261230150000");
  EXPECT_EQ(Record(quests_->m_currentDailyQuestCode)->m_iNumber, QuestManager::kDailySlot);
}

TEST_F(DailyQuestTest, AClockMovedPastMidnightRollsTheDayOverThoughTheCountDownIsNotDone) {
  quests_->Set_DailyQuest("");
  ASSERT_GT(quests_->m_time, 3600.0f);
  // The day began with 14 hours on the count-down, and one frame of a sixtieth of a second cannot
  // use that up. The rollover therefore has to come from the changed game date. At 08:00 there are
  // 16 hours left, which the new count-down must show.
  SetClock(GameClock(2026, 12, 29, 8, 0, 0));
  DailyQuestDay(*quests_).Tick(1.0f / 60.0f);
  EXPECT_EQ(DailyQuestList::Day(List()), 20261229);
  EXPECT_FLOAT_EQ(quests_->m_time, 16.0f * 3600.0f);
}

TEST_F(DailyQuestTest, ANewListFreesTheOldDaysSlotsAndClearsTheFlagsOfItsCodes) {
  // A stale running record and a stale final record of an earlier day, and stale flags on every code.
  save_->Save_Quest("DQuest_0603", "20261201150000", QuestManager::kDailySlot, 1, std::vector<int>{4000}, std::vector<int>{4000});
  save_->Save_Quest("DQuest_0002", "20261201150000", QuestManager::kFinalDailySlot, 1, std::vector<int>{1}, std::vector<int>{1});
  for (const std::string& code : quests_->Get_QuestCode_Kind("DailyQuest")) quests_->m_clearDatas[code] = true;

  SetClock(GameClock(2026, 12, 29, 0, 0, 0));
  // Puts the manager in the state of a running 28 December whose count-down is spent, without
  // building a list for that day. One tick of zero length is then enough to roll over.
  quests_->m_dailyDay = 20261228;
  quests_->m_time = 0.0f;
  DailyQuestDay(*quests_).Tick(0.0f);

  ASSERT_EQ(DailyQuestList::Day(List()), 20261229);
  const auto running = save_->Get_QuestInfo(QuestManager::kDailySlot);
  ASSERT_TRUE(running);
  EXPECT_EQ(running->m_strCode, quests_->m_currentDailyQuestCode);
  const auto final = save_->Get_QuestInfo(QuestManager::kFinalDailySlot);
  ASSERT_TRUE(final);
  EXPECT_EQ(final->m_strCode, "DQuest_0001");
  for (const std::string& code : Codes(List())) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(quests_->IsQuestClear(code));
  }
  EXPECT_FALSE(quests_->IsQuestClear("DQuest_0001"));
  // The records of the old day left the slots, unless the new list drew their code to run again.
  for (const char* stale : {"DQuest_0603", "DQuest_0002"}) {
    SCOPED_TRACE(stale);
    // A stale code may be drawn again by the new list. It holds the running slot only if it is the
    // quest that runs now; waiting in the queue or not drawn at all, it has slot -1.
    const int expected = quests_->m_currentDailyQuestCode == stale ? QuestManager::kDailySlot : -1;
    EXPECT_EQ(Record(stale)->m_iNumber, expected);
  }
}

// ---- building the list ----

TEST_F(DailyQuestTest, TheListDrawsFiveDifferentQuestsFromThePoolsOfWhatIsOpen) {
  struct Case {
    const char* name;
    std::vector<OPEN> open;
    std::multiset<int> categories;  // empty: five different ones of 0 to the highest
    int highest;
  };
  // With few features open there are too few categories for five places, so some repeat. With
  // roasting open, five different ones out of 0 to 4 means each appears once. With adventures open
  // there are six to choose from, 0 to 5, and one is left out.
  const Case cases[] = {
      {"a new player", {}, {0, 1, 6, 6, 6}, 6},
      {"the garden", {OPEN::HARVEST}, {0, 1, 1, 1, 2}, 2},
      {"roasting", {OPEN::HARVEST, OPEN::ROASTING}, {}, 4},
      {"adventures", {OPEN::HARVEST, OPEN::ROASTING, OPEN::MAKE_DOLL, OPEN::ADVENTURE}, {}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flags stay set from one case to the next, so they are all cleared before the features of
    // this case are opened.
    quests_->m_canOpenSomething.fill(false);
    for (OPEN f : c.open) Open(f);
    // Forty fixed seeds test the rule over many draws and still give the same lists on each run.
    // The failing list is printed with each check.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      quests_->Stream().Seed(seed);
      const std::string list = quests_->Make_DailyQuestList();
      // A list starts with its game day as eight digits and a dash, nine characters in all.
      ASSERT_EQ(list.substr(0, 9), "20261228-") << list;
      const std::vector<std::string> codes = Codes(list);
      ASSERT_EQ(codes.size(), 5u) << list;
      EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 5u) << list;
      EXPECT_EQ(std::count(codes.begin(), codes.end(), "DQuest_0001"), 0) << list;
      const std::multiset<int> categories = Categories(list);
      if (!c.categories.empty()) {
        EXPECT_EQ(categories, c.categories) << list;
      } else {
        // Five codes with five different categories leave no room for a repeat. The multiset is
        // sorted, so its last element is the highest category drawn.
        EXPECT_EQ(std::set<int>(categories.begin(), categories.end()).size(), 5u) << list;
        EXPECT_LE(*categories.rbegin(), c.highest) << list;
      }
      for (const std::string& entry : DailyQuestList::Entries(list)) {
        // An entry is the code and its reward, with the drawn tea as a third field for the quests
        // that ask for one. That tea is Greentea_1 here because SetUp fixes the draw.
        const std::vector<std::string> fields = DailyQuestList::Split(entry, ',');
        const std::string& code = fields[0];
        const bool tea = code == "DQuest_0118" || code == "DQuest_0119" || code == "DQuest_0120" || code == "DQuest_0601";
        ASSERT_EQ(fields.size(), tea ? 3u : 2u) << entry;
        if (tea) {
          EXPECT_EQ(fields[2], "Greentea_1") << entry;
        }
        // Placeholders become catalogue items; other rewards stay as written.
        EXPECT_NE(fields[1], "Seed") << entry;
        EXPECT_NE(fields[1], "Dirt") << entry;
        EXPECT_NE(fields[1], "spethread") << entry;
        EXPECT_NE(game::ItemManager::instance()->Get_ItemInfo(fields[1]), nullptr) << entry;
      }
    }
  }
}

TEST_F(DailyQuestTest, PrerequisitesOfADailyQuestPassByTheirRecordOrByTheFeatureTheyStandFor) {
  const std::vector<std::string> codes = quests_->Get_QuestCode_Kind("DailyQuest");
  // Category 3 asks for the roasting quest; category 2 for the garden quests.
  EXPECT_EQ(quests_->Get_RandomDailyQuestCode_byCategoryNum(codes, 3), "");
  Open(OPEN::ROASTING);
  EXPECT_EQ(DailyQuestList::Category(quests_->Get_RandomDailyQuestCode_byCategoryNum(codes, 3)), 3);
  EXPECT_EQ(quests_->Get_RandomDailyQuestCode_byCategoryNum(codes, 2), "");
  // The garden feature stays closed here. A completed record of the prerequisite, complete count 1
  // and no slot, is enough by itself to let category 2 through.
  save_->Save_Quest("MQuest_0008", "", -1, 1, std::nullopt, std::nullopt);
  EXPECT_EQ(quests_->Get_RandomDailyQuestCode_byCategoryNum(codes, 2), "DQuest_0201");
  // Category 1 is always the three serving quests.
  std::set<std::string> serving;
  // Sixty draws from three quests give each of them ample chance to turn up, and the set drops the
  // repeats.
  for (int i = 0; i < 60; ++i) serving.insert(quests_->Get_RandomDailyQuestCode_byCategoryNum(codes, 1));
  EXPECT_EQ(serving, (std::set<std::string>{"DQuest_0118", "DQuest_0119", "DQuest_0120"}));
}

TEST_F(DailyQuestTest, ASeedRewardIsOnlyASeedOnSaleToday) {
  game::SeasonPassManager::instance()->m_currentSeasonCode = "SP_2612";
  struct Case {
    const char* name;
    const char* note;
    const char* priceType;
    bool onSale;
  };
  // A note is read as a season code or as a six-digit release date. With the game day at 261228, a
  // release on 261228 is already on sale and one on 261229 is not. A note that is neither keeps
  // the seed off sale, and so does an event price, even with an empty note.
  const Case cases[] = {
      {"no note", "", "dollar", true},
      {"this season", "SP_2612", "dollar", true},
      {"another season", "SP_2506", "dollar", false},
      {"an event price", "", "event", false},
      {"released today", "261228", "dollar", true},
      {"released tomorrow", "261229", "dollar", false},
      {"a note that is no date", "soon", "dollar", false},
  };
  // The lavender seed's shop row, rewritten case by case.
  auto* row = const_cast<game::MateriorShopData*>(game::StoreManager::instance()->Get_MateriorShopData(7002));
  ASSERT_NE(row, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    row->note = c.note;
    row->pricetype = c.priceType;
    EXPECT_EQ(quests_->Judge_CanDisplay_Mat(7002), c.onSale);
  }
  EXPECT_FALSE(quests_->Judge_CanDisplay_Mat(3101)) << "a tea has no material shop row";
  // A reward that is not a placeholder comes back unchanged.
  EXPECT_EQ(quests_->Get_RandomItem_forDaily("Heart"), "Heart");
}

TEST_F(DailyQuestTest, ARerollKeepsThePositionAndTheFinalQuestAndLosesTheOldProgress) {
  EXPECT_FALSE(quests_->Reset_DailyQuest()) << "no daily quest runs yet";
  quests_->Set_DailyQuest("");
  const std::string first = quests_->m_currentDailyQuestCode;
  // The clear flag is set by hand, as if the quest had been reached, so that the claim below
  // brings up the second quest of the list.
  quests_->m_clearDatas[first] = true;
  quests_->Clear_Quest(first);
  const std::string second = quests_->m_currentDailyQuestCode;
  // Gives the second quest a progress of 1 with its own deadline and requirement kept, so that the
  // reroll has something to lose.
  save_->Save_Quest(second, Record(second)->m_strTime, QuestManager::kDailySlot, 0, Record(second)->m_iRequireCount,
                    std::vector<int>{1});
  // This is a copy, so the reroll cannot change it and it can be compared with the record
  // afterwards.
  const auto finalBefore = Record("DQuest_0001");

  ASSERT_TRUE(quests_->Reset_DailyQuest());
  const std::string now = quests_->m_currentDailyQuestCode;
  EXPECT_NE(now, second);
  // CurrentDailyQuestNum counts the quests still waiting behind the running one. With the second
  // of five running, three wait, and 5 - 3 gives position 2.
  EXPECT_EQ(QuestManager::m_maxDailyQuestCount - quests_->CurrentDailyQuestNum(), 2) << "still the second of five";
  EXPECT_EQ(Codes(List())[1], now);
  EXPECT_EQ(save_->Get_QuestInfo(QuestManager::kDailySlot)->m_strCode, now);
  EXPECT_EQ(Count(now), 0);
  EXPECT_EQ(Record(second)->m_iNumber, -1);
  EXPECT_EQ(Count(second), 0) << "the replaced quest's progress is gone";
  EXPECT_EQ(quests_->m_finDailyQuestCode, "DQuest_0001");
  EXPECT_EQ(Record("DQuest_0001")->m_iNumber, finalBefore->m_iNumber);
  EXPECT_EQ(Record("DQuest_0001")->m_iCompleteCount, finalBefore->m_iCompleteCount);
}

TEST_F(DailyQuestTest, APlacedQuestRunsInTheRunningOnesPlaceWithTheOnlyRecordOfTheSlot) {
  quests_->Set_DailyQuest("");
  const std::vector<std::string> before = Codes(List());
  const std::string old = quests_->m_currentDailyQuestCode;
  std::string placed;
  // Looks for a daily quest that is neither the final one nor in today's list. The loop does not
  // stop at the first, so the last match is used.
  for (const std::string& code : quests_->Get_QuestCode_Kind("DailyQuest")) {
    if (code != DailyQuestList::kFinalCode && std::find(before.begin(), before.end(), code) == before.end()) placed = code;
  }
  ASSERT_FALSE(placed.empty());
  DailyQuestDay day(*quests_);
  EXPECT_FALSE(day.Place(DailyQuestList::kFinalCode, 60.0f));
  EXPECT_FALSE(day.Place("MQuest_0001", 60.0f));
  EXPECT_EQ(quests_->m_currentDailyQuestCode, old) << "a refused code changes nothing";

  ASSERT_TRUE(day.Place(placed, 60.0f));
  EXPECT_EQ(quests_->m_currentDailyQuestCode, placed);
  EXPECT_EQ(save_->Get_QuestInfo(QuestManager::kDailySlot)->m_strCode, placed);
  EXPECT_EQ(Record(old)->m_iNumber, -1) << "the replaced quest leaves the running slot";
  EXPECT_EQ(Codes(List())[0], placed);
  EXPECT_EQ(quests_->CurrentDailyQuestNum(), 4);
  EXPECT_EQ(Count(placed), 0);
  // A restart resumes it, and a reroll finds its place.
  quests_->m_currentDailyQuestCode.clear();
  quests_->m_dailyQuestQueue.clear();
  quests_->Set_DailyQuest(placed);
  EXPECT_EQ(quests_->m_currentDailyQuestCode, placed);
  EXPECT_EQ(quests_->CurrentDailyQuestNum(), 4);
  EXPECT_TRUE(quests_->Reset_DailyQuest());
}

// ---- restoring the day ----

TEST_F(DailyQuestTest, ARestartOnTheSameDayResumesTheRunningQuestWithTheSameList) {
  quests_->Set_DailyQuest("");
  const std::string list = List();
  const std::vector<std::string> codes = Codes(list);
  // Two claimed: the third runs, with some progress.
  for (int i = 0; i < 2; ++i) {
    const std::string code = quests_->m_currentDailyQuestCode;
    // Each of the first two is saved with its current counts equal to the required ones and a
    // complete count of 1, then flagged and claimed. The claim moves the running code on, so the
    // next pass reads a new one.
    save_->Save_Quest(code, Record(code)->m_strTime, QuestManager::kDailySlot, 1, Record(code)->m_iRequireCount,
                      Record(code)->m_iRequireCount);
    quests_->m_clearDatas[code] = true;
    quests_->Clear_Quest(code);
  }
  ASSERT_EQ(quests_->m_currentDailyQuestCode, codes[2]);
  save_->Save_Quest(codes[2], Record(codes[2])->m_strTime, QuestManager::kDailySlot, 0, Record(codes[2])->m_iRequireCount,
                    std::vector<int>{1});

  // All that the manager remembers of the day is emptied, so the checks below can be met only from
  // the saved list and records.
  quests_->m_currentDailyQuestCode.clear();
  quests_->m_finDailyQuestCode.clear();
  quests_->m_dailyQuestQueue.clear();
  quests_->Set_DailyQuest(codes[2]);
  EXPECT_EQ(List(), list);
  EXPECT_EQ(quests_->m_currentDailyQuestCode, codes[2]);
  // Codes 0 and 1 are claimed and code 2 runs, so two are left in the queue, in list order.
  EXPECT_EQ(quests_->CurrentDailyQuestNum(), 2);
  EXPECT_EQ(std::vector<std::string>(quests_->m_dailyQuestQueue.begin(), quests_->m_dailyQuestQueue.end()),
            (std::vector<std::string>{codes[3], codes[4]}));
  EXPECT_EQ(Count(codes[2]), 1);
  EXPECT_EQ(quests_->m_finDailyQuestCode, "DQuest_0001");
}

TEST_F(DailyQuestTest, ReportsCountOnlyWhenTheyMatchTheNeedOfTheRunningQuest) {
  // A quest of no special rule runs (DQuest_0602 would take any brewing report).
  const std::string code = "DQuest_0603";
  // The running code is set directly and no list is built, since a report needs just the running
  // code, its row and its saved record.
  quests_->m_currentDailyQuestCode = code;
  game::questData& row = quests_->m_questDataDic[code];
  struct Case {
    const char* need;
    TYPE type;
    const char* name;
    int counted;
  };
  // The part before the slash names the kind of report and the part after it the item; the grade
  // behind the tea's name is not compared. A need without a slash is matched by its whole text, so
  // the bracketed one counts a report of exactly that name and ignores Greentea_1.
  const Case cases[] = {
      {"Serve/Greentea_1", TYPE::Serve, "Greentea_2", 1},     // another grade of the same tea
      {"Serve/Greentea_1", TYPE::AnyServe, "Greentea_1", 0},  // the type differs: ignored
      {"Serve/Greentea_1", TYPE::Gift, "Greentea_1", 0},      // the need does not name gifts
      {"Serve/Greentea_1", TYPE::Serve, "BlackTea_1", 0},
      {"AnyServe/Greentea_1", TYPE::AnyServe, "Greentea_1", 1},
      {"Soul_Gloomy", TYPE::Soul, "Soul_Gloomy", 1},
      {"Earn/Dollar", TYPE::Earn, "Dollar", 250},
      {"{MQ중하나}", TYPE::None, "{MQ중하나}", 1},
      {"{MQ중하나}", TYPE::None, "Greentea_1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.need) + " <- " + c.name);
    row.needitem = {c.need};
    // A fresh record for each case starts the count at 0, so cases do not add up. The requirement
    // of 1000 keeps even the 250 dollars from completing the quest.
    save_->Save_Quest(code, "20261228150000", QuestManager::kDailySlot, 0, std::vector<int>{1000}, std::vector<int>{0});
    quests_->Increase_RequireCount_Daily(c.type, c.name, c.type == TYPE::Earn ? 250 : 1);
    EXPECT_EQ(Count(code), c.counted);
  }
}

TEST_F(DailyQuestTest, TheLastQuestReachedMakesTheFinalQuestClaimableOnce) {
  quests_->Set_DailyQuest("");
  for (int i = 0; i < 5; ++i) {
    const std::string code = quests_->m_currentDailyQuestCode;
    ASSERT_FALSE(code.empty());
    EXPECT_FALSE(quests_->IsQuestClear("DQuest_0001")) << "before the fifth is reached";
    const auto record = Record(code);
    // Saves the count one short of the requirement, so a single report completes the quest. With 4
    // required, 3 is saved and the report makes it 4.
    save_->Save_Quest(code, record->m_strTime, QuestManager::kDailySlot, 0, record->m_iRequireCount,
                      std::vector<int>{record->m_iRequireCount->front() - 1});
    game::questData& row = quests_->m_questDataDic[code];
    // The need is replaced because the drawn quests ask for different things; this way the same
    // soul report fits whichever one runs.
    row.needitem = {"Soul_Gloomy"};
    quests_->Increase_RequireCount_Daily(TYPE::Soul, "Soul_Gloomy", 1);
    ASSERT_TRUE(quests_->IsQuestClear(code));
    // The fifth quest is reached but not claimed, to show that the final quest depends on reaching
    // it and not on its claim.
    if (i < 4) quests_->Clear_Quest(code);
  }
  EXPECT_TRUE(quests_->IsQuestClear("DQuest_0001")) << "reached with the fifth, before its claim";
  EXPECT_EQ(Record("DQuest_0001")->m_iCompleteCount, 1);
  quests_->Clear_Quest("DQuest_0001");
  EXPECT_EQ(quests_->m_finDailyQuestCode, "");
  EXPECT_EQ(Record("DQuest_0001")->m_iNumber, -1);
  // The fifth still runs; its claim does not bring the final quest back.
  EXPECT_FALSE(quests_->m_currentDailyQuestCode.empty());
  // The final quest is already claimed when the fifth is, and the check is then run once more by
  // hand. Both could hand out the final reward a second time if the earlier claim were not
  // remembered.
  quests_->Clear_Quest(quests_->m_currentDailyQuestCode);
  quests_->Check_ClearDailyFinQuest();
  EXPECT_EQ(quests_->m_finDailyQuestCode, "");
  // A restart on the same day finds nothing left to claim.
  quests_->Set_DailyQuest("");
  EXPECT_EQ(quests_->m_currentDailyQuestCode, "");
  EXPECT_EQ(quests_->m_finDailyQuestCode, "");
  EXPECT_EQ(quests_->CurrentDailyQuestNum(), 0);
}

}  // namespace
