/*
 * Exercises the event quests that follow the calendar: which row starts on a given game day, which
 * rows queue behind it, how reports move its count, and what the end of the event pays. The
 * fixture fixes the clock and loads six rows, and a test then calls Init_EventQuestQueue, which
 * reads that clock, so a test that wants another day must move the clock first. Results are read
 * back from the manager's event day state and from the saved records, both reached through
 * singletons.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/quest/QuestManager.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::QuestManager;
using game::questData;
using namespace std::chrono;

// An empty date still gives a require list of one empty string, not an empty list. The default
// goal is two served Doll_1.
questData Row(const std::string& code, const std::string& date, const std::string& need = "Serve/Doll_1", const std::string& count = "2") {
  questData row;
  row.code = code;
  row.kind = "halloween_day";
  row.owner = "customer6";
  row.questname = code;
  row.context = "text of " + code;
  row.require = {date};
  row.needitem = {need};
  row.needitemcount = {count};
  return row;
}

class QuestEventDayTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
    // 2026-12-28 10:00 UTC is game day 20261228.
    engine_->clock().Set(sys_days{year{2026} / December / 28} + hours{10});
    quests_ = QuestManager::instance();
    // Row order matters: an undated row belongs to the dated one before it. So 0002 goes with the
    // 27th, 0004 and 0005 with the 28th, and 0006 ends that run.
    quests_->Load_JsonRows({Row("EQuest_0001", "20261227"), Row("EQuest_0002", ""), Row("EQuest_0003", "20261228"),
                            Row("EQuest_0004", "", "Serve/Doll_1", "1"), Row("EQuest_0005", ""), Row("EQuest_0006", "20261229")});
  }
  // Empty when the code has no saved record, which the tests read as a quest that was not started.
  std::optional<game::QuestSaveInfo> Record(const std::string& code) { return game::SaveManager::instance()->Get_QuestInfo(code); }
  QuestManager* quests_ = nullptr;
};

TEST_F(QuestEventDayTest, TodaysDatedRowRunsAndItsDayFollowsInTheQueueUpToTheNextDate) {
  quests_->Init_EventQuestQueue("halloween_day", "");
  game::EventDayQuests& day = quests_->EventDay();
  EXPECT_TRUE(day.m_isEventDay);
  EXPECT_EQ(day.m_currentEventQuestCode, "EQuest_0003");
  // The running quest is not in its own queue, and the queue stops before 0006, the next dated
  // row.
  EXPECT_EQ(day.m_eventQuestCodeQueue, (std::deque<std::string>{"EQuest_0004", "EQuest_0005"}));
  ASSERT_TRUE(Record("EQuest_0003"));
  EXPECT_EQ(Record("EQuest_0003")->m_iNumber, QuestManager::kDailySlot);
  // Its deadline is the end of today's game day: within a day, not passed.
  EXPECT_GT(game::TimeManager::Calculate_TimeDiff(Record("EQuest_0003")->m_strTime), 0.0);
  // 86399 is one second short of a full day.
  EXPECT_LE(game::TimeManager::Calculate_TimeDiff(Record("EQuest_0003")->m_strTime), 86399.0);
  EXPECT_FALSE(Record("EQuest_0001"));
  EXPECT_FALSE(Record("EQuest_0006"));
}

TEST_F(QuestEventDayTest, ReportsCountOnlyWhenTheyMatchTheNeed) {
  quests_->Init_EventQuestQueue("halloween_day", "");
  // The amount 5 is above the need of 2, so a count of 0 shows that the report was ignored for its
  // type.
  quests_->Increase_RequireCount_Event(QuestManager::TYPE::Roast, "Doll_1", 5);
  EXPECT_EQ(Record("EQuest_0003")->m_iCurrentCount, std::vector<int>{0});
  // A served tea of the same family counts as the one asked for.
  quests_->Increase_RequireCount_Event(QuestManager::TYPE::Serve, "Doll_7", 1);
  EXPECT_EQ(Record("EQuest_0003")->m_iCurrentCount, std::vector<int>{1});
  EXPECT_FALSE(quests_->ClearData()["EQuest_0003"]);
  quests_->Increase_RequireCount_Event(QuestManager::TYPE::Serve, "Doll_1", 1);
  // The second serve reaches the need of 2, which sets the flag and the complete count with no
  // claim call.
  EXPECT_TRUE(quests_->ClearData()["EQuest_0003"]);
  EXPECT_EQ(Record("EQuest_0003")->m_iCompleteCount, 1);
}

TEST_F(QuestEventDayTest, NoDatedRowTodayStartsNothingAndAnUnknownRunningCodeEndsTheDay) {
  // The last dated row is for the 29th, so on the 30th none matches.
  engine_->clock().Set(sys_days{year{2026} / December / 30} + hours{10});
  quests_->Init_EventQuestQueue("halloween_day", "");
  EXPECT_FALSE(quests_->EventDay().m_isEventDay);
  EXPECT_EQ(quests_->EventDay().m_currentEventQuestCode, "");
  quests_->Init_EventQuestQueue("halloween_day", "NoSuchQuest");
  EXPECT_EQ(quests_->EventDay().m_currentEventQuestCode, "");
  EXPECT_FALSE(quests_->EventDay().m_isEventDay);
}

TEST_F(QuestEventDayTest, TheEndRewardPaysFiveHeartsASecondLater) {
  game::ItemManager::ItemInfo* heart = game::ItemManager::instance()->Get_ItemInfo(std::string("Heart"));
  const int before = heart->m_iItemCount;
  quests_->Clear_AllEventQuest();
  // Checks at 0.5 and then 1.1 seconds in total, on both sides of the one second delay with room
  // for frame steps.
  Seconds(0.5f);
  EXPECT_EQ(heart->m_iItemCount, before);
  Seconds(0.6f);
  EXPECT_EQ(heart->m_iItemCount, before + 5);
}

}  // namespace
