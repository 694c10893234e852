#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/events/DailyCheckEvent.h"
#include "game/events/DailyCheckLayout.h"
#include "game/events/Popup_DailyCheck.h"
#include "game/events/Popup_DailyCheckSlot.h"
#include "game/popup/PopupManager.h"
#include "game/events/Popup_DailyCheck_Paged.h"
#include "game/events/Popup_DailyCheck_Season.h"
#include "game/events/Popup_DailyCheck_TotalGet.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::DailyCheckEvent;
using TYPE = DailyCheckEvent::TYPE;
using namespace std::chrono;

TEST(DailyCheckRules, CodesDatesAndPagesReadAsTheCalendarShowsThem) {
  EXPECT_EQ(DailyCheckEvent::DayOf("word_31"), 31);
  EXPECT_EQ(DailyCheckEvent::DayOf("spring_continuous_3"), 3);
  EXPECT_EQ(DailyCheckEvent::DayOf("nonumber"), 0);
  EXPECT_EQ(DailyCheckEvent::DayOf("word_x"), 0);
  EXPECT_EQ(DailyCheckEvent::Get_Date("20251001"), "10/1");
  EXPECT_EQ(DailyCheckEvent::Get_Date("20270407"), "4/7");
  EXPECT_EQ(game::Popup_DailyCheck_Season::NumberToDate(20250725), "25.07.25");
  EXPECT_EQ(game::Popup_DailyCheck_Season::NumberToDate(20250731), "25.07.31");
  // 20-day pages switch at day 21, 15-day pages at day 16.
  EXPECT_EQ(game::Popup_DailyCheck_Paged::PageFor(20, 20), 1);
  EXPECT_EQ(game::Popup_DailyCheck_Paged::PageFor(21, 20), 2);
  EXPECT_EQ(game::Popup_DailyCheck_Paged::PageFor(15, 15), 1);
  EXPECT_EQ(game::Popup_DailyCheck_Paged::PageFor(16, 15), 2);
}

TEST(DailyCheckRules, TheCycleReelHoldsCandidatesOnlyAndItsWinnerAtEntryTwenty) {
  using Entry = game::Popup_DailyCheck_TotalGet::Entry;
  const std::vector<Entry> candidates{{101, 5000}, {8002, 2}, {102, 20}};
  // A roll that walks the candidates, and lands the winner's draw on entry 7.
  static int calls = 0;
  calls = 0;
  const auto roll = [](int n) { return n == game::Popup_DailyCheck_TotalGet::kReelSize ? 7 : (calls++) % n; };
  const std::vector<Entry> reel = game::Popup_DailyCheck_TotalGet::Reel(candidates, roll);
  ASSERT_EQ(reel.size(), 23u);
  EXPECT_EQ(reel[20].code, reel[7].code);
  EXPECT_EQ(reel[20].count, reel[7].count);
  for (const Entry& e : reel) EXPECT_TRUE(e.code == 101 || e.code == 8002 || e.code == 102);
  EXPECT_TRUE(game::Popup_DailyCheck_TotalGet::Reel({}, roll).empty());
}

class DailyCheckEventTest : public manager_test::ManagerTestFixture {
 protected:
  DailyCheckEventTest() : ManagerTestFixture("teashop-dailycheck") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    engine_->clock().SetZoneOffsetMinutes(9 * 60);
  }
  // 10:00 on that game day (01:00 UTC).
  void Day(int y, unsigned m, unsigned d) { engine_->clock().Set(sys_days{year{y} / month{m} / day{d}} + hours{1}); }
  // A fresh event, as a new start of the main scene makes it.
  DailyCheckEvent* Start(const char* name, const char* first, const char* last, TYPE type, int limit = -1) {
    if (host_) engine::GameObject::DestroyImmediate(host_);
    host_ = engine::GameObject::Create("Event");
    auto* ev = host_->AddComponent<DailyCheckEvent>();
    ev->m_totalGetLimit = limit;
    ev->Init(name, first, last, type);
    return ev;
  }
  std::string General(const std::string& key) { return game::SaveManager::instance()->Get_GeneralInfo(key); }
  engine::GameObject* host_ = nullptr;
};

TEST_F(DailyCheckEventTest, TheHalloweenCalendarCountsCalendarDaysAndEndsAfterItsLastDay) {
  Day(2025, 10, 1);
  DailyCheckEvent* ev = Start("halloween", "20251001", "20251031", TYPE::NON_ACCUMULATE);
  EXPECT_TRUE(ev->CanDisplay());
  EXPECT_EQ(ev->Get_Today(), 1);
  EXPECT_EQ(ev->Get_Total(), 1);
  EXPECT_EQ(ev->Get_Continues(), 1);
  EXPECT_EQ(ev->Get_DailyData().size(), 31u);
  // Opened on days 2 and 4: the day follows the calendar, the total counts openings, the gap restarts the streak.
  Day(2025, 10, 2);
  ev = Start("halloween", "20251001", "20251031", TYPE::NON_ACCUMULATE);
  EXPECT_EQ(ev->Get_Continues(), 2);
  Day(2025, 10, 4);
  ev = Start("halloween", "20251001", "20251031", TYPE::NON_ACCUMULATE);
  EXPECT_EQ(ev->Get_Today(), 4);
  EXPECT_EQ(ev->Get_Total(), 3);
  EXPECT_EQ(ev->Get_Continues(), 1);
  // A second start on the same day counts nothing; a clock set back recomputes only the day.
  ev = Start("halloween", "20251001", "20251031", TYPE::NON_ACCUMULATE);
  EXPECT_EQ(ev->Get_Total(), 3);
  Day(2025, 10, 3);
  ev = Start("halloween", "20251001", "20251031", TYPE::NON_ACCUMULATE);
  EXPECT_EQ(ev->Get_Today(), 3);
  EXPECT_EQ(ev->Get_Total(), 3);
  EXPECT_EQ(ev->Get_Continues(), 1);
  Day(2025, 10, 31);
  ev = Start("halloween", "20251001", "20251031", TYPE::NON_ACCUMULATE);
  EXPECT_EQ(ev->Get_Today(), 31);
  Day(2025, 11, 1);
  ev = Start("halloween", "20251001", "20251031", TYPE::NON_ACCUMULATE);
  EXPECT_FALSE(ev->CanDisplay());
  EXPECT_EQ(ev->Popup(), nullptr);
}

TEST_F(DailyCheckEventTest, BeforeItsStartAnEventClearsItsDayCountersOnly) {
  game::SaveManager* save = game::SaveManager::instance();
  for (const char* key : {"Receive_Daily", "Check_Daily", "Today_Daily", "Total_Daily", "Total_Daily_Take", "Continues_Daily_Take",
                          "Date_Daily", "Continues_Daily", "Total_Get_Daily", "CheckDate", "ReciveDate"})
    save->Save_GeneralInfo(std::string("halloween") + key, "5");
  Day(2025, 9, 30);
  DailyCheckEvent* ev = Start("halloween", "20251001", "20251031", TYPE::NON_ACCUMULATE);
  EXPECT_FALSE(ev->CanDisplay());
  for (const char* key : {"Receive_Daily", "Check_Daily", "Today_Daily", "Total_Daily", "Total_Daily_Take", "Continues_Daily_Take", "Date_Daily"})
    EXPECT_EQ(General(std::string("halloween") + key), "") << key;
  for (const char* key : {"Continues_Daily", "Total_Get_Daily", "CheckDate", "ReciveDate"})
    EXPECT_EQ(General(std::string("halloween") + key), "5") << key;
}

TEST_F(DailyCheckEventTest, DaySetsHoldEveryDayOfTheMonthInSixtyFourBits) {
  Day(2025, 10, 31);
  DailyCheckEvent* ev = Start("halloween", "20251001", "20251031", TYPE::NON_ACCUMULATE);
  EXPECT_TRUE(ev->Can_Receive(31));
  ev->Save_Receive(31);
  ev->Save_Receive(1);
  EXPECT_EQ(General("halloweenReceive_Daily"), std::to_string((int64_t{1} << 31) | 2));
  EXPECT_FALSE(ev->Can_Receive(31));
  EXPECT_FALSE(ev->Can_Receive(1));
  EXPECT_TRUE(ev->Can_Receive(30));
  ev->Save_Check(45);
  EXPECT_FALSE(ev->Can_Check(45));
  EXPECT_TRUE(ev->Can_Check(44));
  // An unreadable set counts as empty and is replaced by the next record.
  game::SaveManager::instance()->Save_GeneralInfo("halloweenCheck_Daily", "garbled");
  EXPECT_TRUE(ev->Can_Check(45));
  ev->Save_Check(3);
  EXPECT_EQ(General("halloweenCheck_Daily"), "8");
  // The streak reads at most 21; a number that is no number reads as the default.
  game::SaveManager::instance()->Save_GeneralInfo("halloweenContinues_Daily", "30");
  EXPECT_EQ(ev->Get_Continues(), 21);
  game::SaveManager::instance()->Save_GeneralInfo("halloweenTotal_Daily", "x3");
  EXPECT_EQ(ev->Get_Total(), 1);
}

TEST_F(DailyCheckEventTest, TheCycleCalendarCountsOpeningsAndStartsAgainAfterACollectedCycle) {
  Day(2026, 5, 1);
  DailyCheckEvent* ev = Start("cycle26", "20260501", "20260531", TYPE::ACCUMULATE, 2);
  EXPECT_EQ(ev->Get_Today(), 1);
  // Three dates with gaps make day 3; a second start on a date changes nothing.
  Day(2026, 5, 4);
  ev = Start("cycle26", "20260501", "20260531", TYPE::ACCUMULATE, 2);
  Day(2026, 5, 9);
  ev = Start("cycle26", "20260501", "20260531", TYPE::ACCUMULATE, 2);
  ev = Start("cycle26", "20260501", "20260531", TYPE::ACCUMULATE, 2);
  EXPECT_EQ(ev->Get_Today(), 3);
  EXPECT_EQ(ev->Get_CheckDate(), 3);
  // A clock set back keeps the counters.
  Day(2026, 5, 5);
  ev = Start("cycle26", "20260501", "20260531", TYPE::ACCUMULATE, 2);
  EXPECT_EQ(ev->Get_Today(), 3);
  EXPECT_FALSE(ev->Can_TotalGet());
  for (int d = 10; d <= 13; ++d) {
    Day(2026, 5, static_cast<unsigned>(d));
    ev = Start("cycle26", "20260501", "20260531", TYPE::ACCUMULATE, 2);
  }
  // Day 7 is the last day reward: the cycle may be collected.
  EXPECT_EQ(ev->Get_Today(), 7);
  EXPECT_TRUE(ev->Can_TotalGet());
  ev->Save_Receive(3);
  ev->Save_TotalGetCount();
  EXPECT_EQ(ev->Get_TotalGetCount(), 1);
  EXPECT_EQ(ev->Get_Today(), 0);
  EXPECT_TRUE(ev->Can_Receive(3));
  EXPECT_FALSE(ev->Can_TotalGet());
  EXPECT_TRUE(ev->IsRecive_Today());
  Day(2026, 5, 14);
  ev = Start("cycle26", "20260501", "20260531", TYPE::ACCUMULATE, 2);
  EXPECT_EQ(ev->Get_Today(), 1);
  // With the limit reached the last cycle keeps its calendar.
  for (int d = 15; d <= 20; ++d) {
    Day(2026, 5, static_cast<unsigned>(d));
    ev = Start("cycle26", "20260501", "20260531", TYPE::ACCUMULATE, 2);
  }
  EXPECT_TRUE(ev->Can_TotalGet());
  ev->Save_Receive(2);
  ev->Save_TotalGetCount();
  EXPECT_EQ(ev->Get_TotalGetCount(), 2);
  EXPECT_EQ(ev->Get_Today(), 7);
  EXPECT_FALSE(ev->Can_Receive(2));
  EXPECT_FALSE(ev->Can_TotalGet());
}

TEST_F(DailyCheckEventTest, TheOneTimeRepairRestartsAThirdCycleOnceOnly) {
  Day(2026, 5, 1);
  DailyCheckEvent* ev = Start("cycle26", "20260501", "20260531", TYPE::ACCUMULATE);
  game::SaveManager* save = game::SaveManager::instance();
  save->Save_GeneralInfo("cycle26Total_Get_Daily", "3");
  save->Save_GeneralInfo("cycle26Today_Daily", "6");
  Day(2026, 5, 2);
  ev = Start("cycle26", "20260501", "20260531", TYPE::ACCUMULATE);
  EXPECT_EQ(ev->Get_Today(), 1);
  EXPECT_EQ(General("cycle26_0916Exception"), "True");
  save->Save_GeneralInfo("cycle26Today_Daily", "6");
  Day(2026, 5, 3);
  ev = Start("cycle26", "20260501", "20260531", TYPE::ACCUMULATE);
  EXPECT_EQ(ev->Get_Today(), 7);
}

// A new game's first start checks the day in but leaves the popup to the end of the first play, which
// shows it; a player past the first play meets it at the start.
TEST_F(DailyCheckEventTest, ANewGamesFirstPlayComesBeforeTheCheckInPopup) {
  engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  game::PopupManager::Layout(canvas);
  Day(2026, 4, 3);
  for (bool pastFirstPlay : {false, true}) {
    if (host_) engine::GameObject::DestroyImmediate(host_);
    host_ = engine::GameObject::Create("Event");
    auto* ev = host_->AddComponent<DailyCheckEvent>();
    ev->m_buildPopup = [canvas, ev] { return game::DailyCheckLayout::Build(canvas, "Base", "Calendar", static_cast<int>(ev->Get_DailyData().size())); };
    game::SaveManager::instance()->Save_GeneralInfo("spring26Date_Daily", "");
    game::SaveManager::instance()->Save_GeneralInfo("Tuto", pastFirstPlay ? "True" : "");
    ev->Init("spring26", "20260401", "20260407", TYPE::NON_ACCUMULATE);
    engine_->Frame(1.0f / 60.0f);
    EXPECT_EQ(General("spring26Date_Daily"), "20260403") << pastFirstPlay;
    game::Popup_DailyCheck* popup = ev->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject()->activeSelf(), pastFirstPlay);
    if (!pastFirstPlay) {
      ev->Display_DailyCheckPopup();
      EXPECT_TRUE(popup->gameObject()->activeSelf());
    }
  }
}

// The base calendar on its last day: the streak is the longest run of collected or checked days, a
// make-up needs 4 hearts and takes 3, joins two runs, and one take grants every streak reward reached.
TEST_F(DailyCheckEventTest, TheCalendarsStreakJoinsAMadeUpDayAndOneTakeGrantsEveryRewardReached) {
  engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  game::PopupManager::Layout(canvas);
  Day(2026, 4, 7);
  host_ = engine::GameObject::Create("Event");
  auto* ev = host_->AddComponent<DailyCheckEvent>();
  ev->m_buildPopup = [canvas, ev] { return game::DailyCheckLayout::Build(canvas, "Base", "Calendar", static_cast<int>(ev->Get_DailyData().size())); };
  ev->m_eventName = "spring26";
  for (int d : {1, 2, 4, 5, 6}) ev->Save_Check(d);
  ev->Save_Receive(1);
  // A player past the first play: the start shows the popup.
  game::SaveManager::instance()->Save_GeneralFlag("Tuto", true);
  ev->Init("spring26", "20260401", "20260407", TYPE::NON_ACCUMULATE);
  engine_->Frame(1.0f / 60.0f);
  game::Popup_DailyCheck* popup = ev->Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->gameObject()->activeSelf());
  // Opening on day 7 checked it in: days 1-2 and 4-7 are two runs.
  EXPECT_FALSE(ev->Can_Check(7));
  EXPECT_EQ(ev->Get_Continues(), 4);
  auto cell = [&](int day) -> game::Popup_DailyCheckSlot* {
    for (auto& go : popup->m_calendarSlotList)
      if (auto* c = go ? go->GetComponent<game::Popup_DailyCheckSlot>() : nullptr; c && c->Day() == day) return c;
    return nullptr;
  };
  ASSERT_NE(cell(3), nullptr);
  game::ItemManager* items = game::ItemManager::instance();
  items->Heart(3);
  cell(3)->OnClick_Check();
  EXPECT_EQ(items->Heart(), 3);
  EXPECT_TRUE(ev->Can_Check(3));
  items->Heart(4);
  const int total = ev->Get_Total();
  cell(3)->Check();
  cell(3)->Check();  // a second answer takes nothing more
  EXPECT_EQ(items->Heart(), 1);
  EXPECT_EQ(ev->Get_Total(), total + 1);
  EXPECT_EQ(ev->Get_Continues(), 7);
  // Streaks 3 and 5 are both reached: one take grants both and marks 5.
  ASSERT_TRUE(popup->m_continueGetButton->activeSelf());
  const int specials = items->Get_ItemInfo("Cotton_Special")->m_iItemCount;
  popup->OnClick_ContinueGet();
  EXPECT_EQ(items->Heart(), 6);
  EXPECT_EQ(items->Get_ItemInfo("Cotton_Special")->m_iItemCount, specials + 1);
  EXPECT_EQ(ev->Get_ContinuesTake(), 5);
  EXPECT_FALSE(popup->m_continueGetButton->activeSelf());
  // Today's reward is collected once, however often its button is pressed.
  cell(7)->OnClick_Get();
  cell(7)->OnClick_Get();
  EXPECT_EQ(items->Heart(), 16);
  EXPECT_FALSE(ev->Can_Receive(7));
}

}  // namespace
