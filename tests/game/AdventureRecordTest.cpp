/*
 * Follows adventures from start to collection: the saved running record, the window that starts,
 * shortens and collects them, and the season codes that decide which are listed. A typical test
 * saves dolls to the shelf, opens a window, fills seats with Next_Doll and presses OnClick_Go,
 * which starts a free adventure and collects an ended one. Tests move the engine clock by hand,
 * and those that do so call Init before the collecting press so that the page is set up for the
 * new time. The save, the season code and the data rows belong to managers, so loops and season
 * tests undo what they leave there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Canvas.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/data/AdventureData.h"
#include "game/data/DataBaseManager.h"
#include "game/data/MateriorShopData.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollShelf.h"
#include "game/garden/AdventureRecord.h"
#include "game/garden/UI_Adventure.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"
#include "platform/LocalNotificationService.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::AdventureRecord;
using game::DollShelf;
using namespace std::chrono;

// The dolls saved with hit points all carry these parts and threads, so they differ just in key,
// name, and hit points.
const std::vector<int> kParts = {8106, 8107, 8108, 8109, 8110};
const std::vector<int> kThreads = {8005, 8005, 8005, 8005, 8005};
// One doll, 1800 s, 5 hit points a trip; Cotton, a paper pattern, fresh leaves and gold.
constexpr const char* kOneDoll = "Adventure_Kitty";
// Two dolls, 14400 s, 25 hit points a trip; the fourth page while no season runs.
constexpr const char* kTwoDolls = "Adventure_Support";
// Pages count from zero. Adventure_Support is fourth after Adventure_Kitty, Adventure_hana and
// Adventure_cotton; a season adventure listed before it, such as Adventure_steampunk, would move
// it to page 4.
constexpr int kTwoDollsPage = 3;

// Device UTC 03:00 is noon in UTC+9: notices are not held back for the night.
class AdventureTest : public manager_test::ManagerTestFixture {
 protected:
  AdventureTest() : ManagerTestFixture("adventure") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    engine_->clock().SetZoneOffsetMinutes(9 * 60);
    // Stored end times are written in UTC and not in the zone's time: a start now with 1800
    // seconds to go ends at 20261227033000.
    engine_->clock().Set(sys_days{year{2026} / December / 27} + hours{3});
    // The fixture shares the installed service, so that tests can look up the notices the window
    // posts.
    device_ = std::make_shared<platform::LocalNotificationService>();
    platform::NotificationService::Install(device_);
    save = game::SaveManager::instance();
    save->Save_GeneralInfo("Push", "True");
    save->Save_GeneralInfo("Night", "True");
    workshop = engine::GameObject::Create("Doll_Create")->AddComponent<game::Area_Doll>();
    game::AreaManager* areas = game::AreaManager::instance();
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(game::AreaManager::Area_Flag::Doll_Create))] =
        workshop;
    // A fixed seed makes the reward draws repeat from run to run.
    engine::Random::InitState(7);
  }
  void TearDown() override {
    // Uninstalled before the managers are torn down, so that no later test posts to this fixture's
    // service.
    platform::NotificationService::Install(nullptr);
    ManagerTestFixture::TearDown();
  }

  // Writes the save first and then has the workshop's shelf load it again, since saving alone does
  // not go through the shelf object.
  void Doll(const std::string& key, int hp, const std::string& name = "") {
    save->Save_DollInfo(key, name, kParts, kThreads, hp, false);
    workshop->Shelf()->Load_Data();
  }
  // An absent doll gives -99, a value no test saves, so a wrong place shows up as a failed
  // comparison and not as a null access.
  int Hp(const std::string& key) {
    std::shared_ptr<game::SaveManager::SaveDollInfo> doll = save->Get_SaveDollInfo(key);
    return doll ? doll->m_hp : -99;
  }
  // The window as the main screen holds it, shown on its first page.
  game::UI_Adventure* Window() {
    // Each call makes a new canvas and window. Tests that open several in a loop switch the old
    // one off at the end of each round.
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    game::UI_Adventure* ui = game::UI_Adventure::Layout(canvas);
    ui->gameObject()->SetActive(true);
    return ui;
  }
  // Moves the clock without running a frame. Parts of a second below a millisecond are cut off.
  void Later(double seconds) { engine_->clock().Shift(milliseconds(static_cast<int64_t>(seconds * 1000.0))); }
  // The adventure's notice, by its own id.
  std::optional<platform::LocalNotification> Notice(const std::string& code) {
    // Empty when no notice with the adventure's id is waiting, which is how a withdrawn notice is
    // recognised.
    return device_->Find(game::UI_Adventure::Notice_Id(code));
  }
  int Count(int code) { return game::ItemManager::instance()->Get_ItemInfo(code)->m_iItemCount; }

  std::shared_ptr<platform::LocalNotificationService> device_;
  game::SaveManager* save = nullptr;
  game::Area_Doll* workshop = nullptr;
};

// ---- the running record ----

TEST_F(AdventureTest, TheRunningRecordReadsItsThreeFields) {
  // An empty value means that nothing runs, but a bare "A_1" still counts as running, with no end
  // and no capybara. A comma parts the doll keys and a slash the fields.
  const struct {
    const char* value;
    bool runs;
    std::vector<std::string> keys;
    std::string end;
    bool capybara;
  } cases[] = {
      {"", false, {}, "", false},
      {"A_1/20261227040000/True", true, {"A_1"}, "20261227040000", true},
      {"A_1,A_2/20261227040000/False", true, {"A_1", "A_2"}, "20261227040000", false},
      {"A_1", true, {"A_1"}, "", false},
  };
  for (const auto& c : cases) {
    std::optional<AdventureRecord::Running> running = AdventureRecord::Parse(c.value);
    ASSERT_EQ(running.has_value(), c.runs) << c.value;
    if (!running) continue;
    EXPECT_EQ(running->dollKeys, c.keys) << c.value;
    EXPECT_EQ(running->endTime, c.end) << c.value;
    EXPECT_EQ(running->useCapybara, c.capybara) << c.value;
    // Writing back is checked for values that hold all three fields; a bare key has no end or flag
    // to compare.
    if (!c.end.empty()) {
      EXPECT_EQ(AdventureRecord::Format(*running), c.value);
    }
  }
}

TEST_F(AdventureTest, AnEndThatCannotBeReadMeansReady) {
  // "soon" is no time, yet the adventure has a record, so it counts as ended and gives 0. The
  // other adventure has no record and gives -1; callers tell ready from free by these two values.
  save->Save_GeneralInfo(kOneDoll, "Adventure_Kitty_1/soon/False");
  EXPECT_EQ(AdventureRecord::Remaining(kOneDoll), 0.0f);
  EXPECT_EQ(AdventureRecord::Remaining(kTwoDolls), -1.0f);
}

TEST_F(AdventureTest, ShorteningTakesSixHundredSecondsOffTheStoredEndNeverBeforeNow) {
  // 601 seconds leave 1, while 600 and 400 both stop at 0. An end already 50 seconds past comes
  // back as 0 too, not as -650.
  const struct {
    float left;
    float expected;
  } cases[] = {{3600.0f, 3000.0f}, {601.0f, 1.0f}, {600.0f, 0.0f}, {400.0f, 0.0f}, {-50.0f, 0.0f}};
  for (const auto& c : cases) {
    // The capybara's own entry has a separate key and end. Shortening the adventure must leave it
    // alone even though the record's flag says the capybara went along.
    save->Save_GeneralInfo("Capybara", "adventure,20261227090000");
    save->Save_GeneralInfo(kOneDoll, "Adventure_Kitty_1/" + game::TimeManager::Calculate_DestTime(c.left) + "/True");
    EXPECT_EQ(AdventureRecord::Shorten(kOneDoll, AdventureRecord::kShortenSeconds), c.expected) << c.left;
    EXPECT_EQ(AdventureRecord::Remaining(kOneDoll), c.expected) << c.left;
    std::optional<AdventureRecord::Running> running = AdventureRecord::Read(kOneDoll);
    EXPECT_EQ(running->dollKeys, std::vector<std::string>{"Adventure_Kitty_1"});
    EXPECT_TRUE(running->useCapybara);
    EXPECT_EQ(save->Get_GeneralInfo("Capybara"), "adventure,20261227090000");
  }
  // With no record there is nothing to shorten: the answer is -1, and no record may be written by
  // the attempt.
  EXPECT_EQ(AdventureRecord::Shorten(kTwoDolls, AdventureRecord::kShortenSeconds), -1.0f);
  EXPECT_EQ(save->Get_GeneralInfo(kTwoDolls), "");
}

TEST_F(AdventureTest, TheForcedEndMakesARunningAdventureReadyAndLeavesAFreeOneAlone) {
  AdventureRecord::Start(kOneDoll, 1, 1800.0f, false);
  // The return value tells whether an adventure was running. The record is kept, so the reward can
  // still be collected.
  EXPECT_TRUE(AdventureRecord::Forced_Complete(kOneDoll));
  EXPECT_EQ(AdventureRecord::Remaining(kOneDoll), 0.0f);
  EXPECT_FALSE(AdventureRecord::Forced_Complete(kTwoDolls));
  EXPECT_EQ(save->Get_GeneralInfo(kTwoDolls), "");
}

// ---- the window: start, shorten, collect ----

TEST_F(AdventureTest, AStartSendsTheDollAwayAndStoresItsEndCountAndNotice) {
  Doll("13", 100, "Bori");
  game::UI_Adventure* ui = Window();
  ASSERT_EQ(ui->m_currentCode, kOneDoll);
  // Seat 0 is the window's first. A filled seat holds the doll's shelf key until the start moves
  // the doll.
  ui->Next_Doll(0);
  ASSERT_EQ(ui->m_seat1, "13");
  ui->OnClick_Go();
  // The start moves the doll out of its shelf place to a key made of the adventure's code and the
  // seat number, and the name goes with it.
  EXPECT_TRUE(DollShelf::IsFree("13"));
  EXPECT_EQ(save->Get_SaveDollInfo("Adventure_Kitty_1")->m_strDollName, "Bori");
  EXPECT_EQ(AdventureRecord::Get_DollCode_FromData(kOneDoll), std::vector<std::string>{"Adventure_Kitty_1"});
  EXPECT_EQ(AdventureRecord::Remaining(kOneDoll), 1800.0f);
  EXPECT_EQ(save->Get_GeneralInfo("AdventureCount"), "1");
  ASSERT_TRUE(Notice(kOneDoll));
  EXPECT_TRUE(ui->IsAdventure());
}

TEST_F(AdventureTest, ADollNeedsTheRowsHitPointsAndComesBackWithThemTaken) {
  // Adventure_Kitty takes 5 hit points: 5 may go and come back at 0, 4 may not go.
  Doll("13", 4);
  Doll("12", 5);
  game::UI_Adventure* ui = Window();
  // The doll at 13 has 4 hit points and is passed over; the one at 12 has exactly the 5 needed and
  // is taken.
  ui->Next_Doll(0);
  EXPECT_EQ(ui->m_seat1, "12");
  // The question has a side effect: a refusal also raises the toast checked below.
  EXPECT_FALSE(ui->CanGoDoll("13"));
  EXPECT_EQ(game::PopupManager::instance()->m_toasts.back(), game::PopupManager::instance()->GetOutputContext("toast_0205"));
  ui->OnClick_Go();
  Later(1800.0);
  // The first press started the trip. Once the page is set up again at the end time, the same
  // button collects and removes the record, so the remaining time goes to -1.
  ui->Init(kOneDoll);
  ui->OnClick_Go();
  EXPECT_EQ(AdventureRecord::Remaining(kOneDoll), -1.0f);
  // Back to the first free shelf place, which the doll's own old place is again.
  EXPECT_EQ(Hp("11"), 0);
  EXPECT_TRUE(DollShelf::IsFree("Adventure_Kitty_1"));
}

TEST_F(AdventureTest, TwoDollsGoTogetherAndAPageWithOneSeatFilledDoesNotStart) {
  Doll("13", 100);
  Doll("12", 40);
  game::UI_Adventure* ui = Window();
  ui->Set_ScrollCenter(kTwoDollsPage);
  ASSERT_EQ(ui->m_currentCode, kTwoDolls);
  // Seat 0 gets the doll from 12 and seat 1 the one from 13, although 13 was saved first. The hit
  // points at the end depend on this: 40 - 25 = 15 and 100 - 25 = 75.
  ui->Next_Doll(0);
  ui->OnClick_Go();
  EXPECT_EQ(AdventureRecord::Remaining(kTwoDolls), -1.0f) << "one doll of two";
  ui->Next_Doll(1);
  ui->OnClick_Go();
  // The keys stand in seat order, which is also the order in which the dolls come back.
  EXPECT_EQ(AdventureRecord::Get_DollCode_FromData(kTwoDolls),
            (std::vector<std::string>{"Adventure_Support_1", "Adventure_Support_2"}));
  Later(14400.0);
  ui->Init(kTwoDolls);
  ui->OnClick_Go();
  // The first seat's doll (40) to the first free place, the second seat's (100) to the next.
  EXPECT_EQ(Hp("11"), 15);
  EXPECT_EQ(Hp("12"), 75);
}

TEST_F(AdventureTest, ShorteningUsesATimerAndMovesTheNoticeOrWithdrawsIt) {
  // Three timers for three presses: 1800 seconds become 1200, then 600, then 0, and no timer is
  // left.
  game::ItemManager::instance()->Get_ItemInfo("item_timer1")->m_iItemCount = 3;
  Doll("13", 100);
  game::UI_Adventure* ui = Window();
  ui->Next_Doll(0);
  ui->OnClick_Go();
  // The fire time is copied out now, because shortening moves the notice that is stored under the
  // same id.
  const auto first = Notice(kOneDoll)->fireTime;
  ui->Reduce_AdventureTime();
  EXPECT_EQ(AdventureRecord::Remaining(kOneDoll), 1200.0f);
  ASSERT_TRUE(Notice(kOneDoll));
  EXPECT_EQ(first - Notice(kOneDoll)->fireTime, seconds{600});
  ui->Reduce_AdventureTime();
  ui->Reduce_AdventureTime();
  EXPECT_EQ(AdventureRecord::Remaining(kOneDoll), 0.0f);
  // An adventure that is already ready has nothing left to announce, so its notice must be gone
  // and not merely due at once.
  EXPECT_FALSE(Notice(kOneDoll));
  EXPECT_EQ(game::ItemManager::instance()->Get_ItemInfo("item_timer1")->m_iItemCount, 0);
}

TEST_F(AdventureTest, CollectingPaysTheRewardOnceInTheFrameThatEmptiesTheRecord) {
  Doll("13", 100);
  game::UI_Adventure* ui = Window();
  ui->Next_Doll(0);
  ui->OnClick_Go();
  Later(1800.0);
  ui->Init(kOneDoll);
  ui->OnClick_Go();
  ASSERT_FALSE(ui->m_getItemDict.empty());
  // Paid with the record emptied, whether or not the double offer is open.
  EXPECT_EQ(save->Get_GeneralInfo(kOneDoll), "");
  // The multiplier records how many shares have been paid. Collecting pays the first at once, so a
  // player who never answers the offer still has the reward.
  EXPECT_EQ(ui->m_paidMultiplier, 1);
  // Reads the present count of each rewarded item in the reward's order, so two readings can be
  // compared directly.
  auto held = [&] {
    std::vector<std::pair<int, int>> counts;
    for (const auto& [code, n] : ui->m_getItemDict) counts.emplace_back(code, Count(code));
    return counts;
  };
  const std::vector<std::pair<int, int>> paid = held();
  // A second press on the page, now free, pays nothing; the offer's buttons pay up to the double once.
  ui->OnClick_Go();
  // The normal button pays up to one share, and that one was paid on collecting.
  ui->GetReward_Normal();
  EXPECT_EQ(held(), paid);
  // The first double press adds the one share still missing; the presses after it add none. An
  // item drawn 3 times over is at 3 more than before after collecting and at 6 more here, never at
  // 9.
  ui->GetReward_Double();
  ui->GetReward_Double();
  ui->GetReward_Normal();
  for (size_t i = 0; i < paid.size(); ++i) {
    EXPECT_EQ(held()[i].second, paid[i].second + ui->m_getItemDict[i].second) << ui->m_getItemDict[i].first;
  }
}

TEST_F(AdventureTest, CollectingWithoutAFreeShelfPlaceChangesNothing) {
  Doll("13", 100);
  game::UI_Adventure* ui = Window();
  ui->Next_Doll(0);
  ui->OnClick_Go();
  // Filled after the start, when the travelling doll's own place is empty too. A doll with -1 hit
  // points still takes up its place, so no slot stays free.
  for (int slot = 1; slot <= DollShelf::kSlots; ++slot) Doll(DollShelf::Key(1, slot), -1);
  Later(1800.0);
  ui->Init(kOneDoll);
  ui->OnClick_Go();
  // The refused press leaves both the ready record and the doll where they were, so neither the
  // doll nor the reward is lost.
  EXPECT_EQ(AdventureRecord::Remaining(kOneDoll), 0.0f);
  EXPECT_FALSE(DollShelf::IsFree("Adventure_Kitty_1"));
  EXPECT_EQ(game::PopupManager::instance()->m_toasts.back(), game::PopupManager::instance()->GetOutputContext("toast_0166"));
}

TEST_F(AdventureTest, ADollLeftAwayWithoutARecordComesBackWhenItsPageIsShown) {
  // Saved under the adventure's key with no running record beside it, so no collection would ever
  // bring this doll back.
  save->Save_DollInfo("Adventure_Kitty_1", "Lost", kParts, kThreads, 60, false);
  Doll("11", 100);
  // More than a query: it finds the stranded doll and returns it to the shelf. Place 11 is taken,
  // so it lands at 12, with its 60 hit points untouched because no trip is charged.
  EXPECT_FALSE(game::UI_Adventure::Is_Adventure(kOneDoll));
  EXPECT_EQ(Hp("12"), 60);
  EXPECT_TRUE(DollShelf::IsFree("Adventure_Kitty_1"));
}

TEST_F(AdventureTest, TheCapybaraGoesAlongRestsAfterAndDoublesTheCounts) {
  Doll("13", 100);
  game::UI_Adventure* ui = Window();
  ui->Next_Doll(0);
  // The capybara has to be chosen before the start, which writes the choice into the record.
  ui->OnClick_Capybara();
  ui->OnClick_Go();
  // The entry holds a state and the time it ends: the trip from 03:00 runs until 03:30. Collecting
  // at 03:30 turns it into a rest of another half hour, until 04:00.
  EXPECT_EQ(save->Get_GeneralInfo("Capybara"), "adventure,20261227033000");
  EXPECT_TRUE(AdventureRecord::Get_UseCapybara_FromData(kOneDoll));
  Later(1800.0);
  ui->Init(kOneDoll);
  ui->OnClick_Go();
  EXPECT_EQ(save->Get_GeneralInfo("Capybara"), "rest,20261227040000");
  // Cotton comes 2 to 4 a trip: 4 to 8 with the capybara, and always even.
  for (const auto& [code, n] : ui->m_getItemDict) {
    if (game::ItemManager::instance()->Get_ItemInfo(code)->m_strVariableName != "Cotton") continue;
    EXPECT_EQ(n % 2, 0);
    EXPECT_GE(n, 4);
    EXPECT_LE(n, 8);
  }
}

TEST_F(AdventureTest, EachStartCountsAndReportsTheAchievementsItsCountReaches) {
  // The start raises the count first and then reports: 8 becomes 9 and reaches only 83, 9 becomes
  // 10 and adds 84, 9999 becomes 10000 and reaches all five. Reports go from the highest down, and
  // an empty count stands for 0.
  const struct {
    const char* before;
    std::vector<std::string> reported;
  } cases[] = {
      {"", {"83"}},
      {"8", {"83"}},
      {"9", {"84", "83"}},
      {"99", {"85", "84", "83"}},
      {"9999", {"87", "86", "85", "84", "83"}},
  };
  for (const auto& c : cases) {
    save->Save_GeneralInfo(kOneDoll, "");
    save->Save_GeneralInfo("AdventureCount", c.before);
    Doll("13", 100);
    game::UI_Adventure* ui = Window();
    ui->Next_Doll(0);
    // Cleared right before the press, so that only this start's reports are compared.
    engine::Recorder::Get().Clear();
    ui->OnClick_Go();
    EXPECT_EQ(engine::Recorder::Get().Details("ServerManager", "Acheive"), c.reported) << "count before " << c.before;
    ui->gameObject()->SetActive(false);
    // The doll of this round is still away. Empty parts and -1 hit points free its place for the
    // next round's doll.
    save->Save_DollInfo("Adventure_Kitty_1", "", std::vector<int>(5, 0), std::vector<int>(5, 0), -1, false);
  }
}

TEST_F(AdventureTest, ASeasonAdventureOfAnotherSeasonStaysListedWhileItRunsAndLeavesWhenCollected) {
  game::AdventureData& row = game::DataBaseManager::instance()->Get_AdventureData(kOneDoll);
  // The row is a reference into the data manager's table, so this turns a standing adventure into
  // one of season SP_1 for whoever reads it. That is why the test clears it at the end.
  row.subinfo = "SP_1";
  game::SeasonPassManager::instance()->m_currentSeasonCode = "SP_2";
  game::UI_Adventure* ui = Window();
  // Reads the window's list afresh at each call, since the list changes during the test.
  auto listed = [&] {
    return std::find(ui->CodeList().begin(), ui->CodeList().end(), kOneDoll) != ui->CodeList().end();
  };
  EXPECT_FALSE(listed());
  // The window is switched off and on again around the change so that it builds its list anew. The
  // record of 0 seconds is ready at once, and a running or ready adventure is listed even out of
  // its season.
  ui->gameObject()->SetActive(false);
  save->Save_DollInfo("Adventure_Kitty_1", "Away", kParts, kThreads, 100, false);
  AdventureRecord::Start(kOneDoll, 1, 0.0f, false);
  ui->gameObject()->SetActive(true);
  ASSERT_TRUE(listed());
  EXPECT_EQ(ui->CURRENT_CODE(), kOneDoll) << "the first listed adventure";
  // Collecting removes the record, which was the only thing keeping the adventure listed. The doll
  // returns with 100 - 5 = 95 hit points.
  ui->OnClick_Go();
  EXPECT_EQ(AdventureRecord::Remaining(kOneDoll), -1.0f);
  EXPECT_FALSE(listed());
  EXPECT_EQ(Hp("11"), 95);
  row.subinfo.clear();
}

// ---- season adventures ----

// The ticket a season adventure asks for: the item named like its code, but for the dog walk's.
std::string TicketOf(const std::string& code) { return code == "Adventure_doggy" ? "Adventure_Doggy" : code; }

TEST_F(AdventureTest, EverySeasonAdventureNamesItsSeasonAndItsTicketIsSoldInThatSeason) {
  game::DataBaseManager* data = game::DataBaseManager::instance();
  game::ItemManager* items = game::ItemManager::instance();
  std::vector<std::string> seasonal;
  for (const std::string& code : data->Get_AdventureCodes()) {
    const std::string& season = data->Get_AdventureData(code).subinfo;
    // Rows without a season code are the standing adventures, which ask for no season here.
    if (season.find("SP") == std::string::npos) continue;
    SCOPED_TRACE(code);
    seasonal.push_back(code);
    EXPECT_EQ(season.rfind("SP_", 0), 0u) << "a season code";
    game::ItemManager::ItemInfo* ticket = items->Get_ItemInfo(TicketOf(code));
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->m_iItemMaxCount, 1);
    // The shop row's note has to equal the adventure's season code; otherwise the ticket would be
    // sold in a different season from the one that lists the adventure.
    const game::MateriorShopData* row = game::StoreManager::instance()->Get_MateriorShopData(ticket->m_iItemCode);
    ASSERT_NE(row, nullptr) << "the garden shop sells it";
    EXPECT_EQ(row->note, season);
  }
  // Compared in table order and in full, so a season adventure added to the data has to be added
  // here too.
  EXPECT_EQ(seasonal, (std::vector<std::string>{"Adventure_doggy", "Adventure_steampunk", "Adventure_closedschool",
                                                "Adventure_potioncrafting", "Adventure_cozychristmas"}));
}

TEST_F(AdventureTest, TheListHoldsTheStandingAdventuresAndThoseOfTheCurrentSeason) {
  const std::vector<std::string> standing{"Adventure_Kitty", "Adventure_hana", "Adventure_cotton", "Adventure_Support",
                                          "Adventure_Sincerity", "Adventure_Brave"};
  struct Case {
    const char* season;
    std::vector<std::string> extra;  // listed after the standing ones, in table order
    size_t at;                       // where the season's adventure stands
  };
  // The position follows the table and not the end of the list: Adventure_steampunk stands at 1,
  // between Adventure_Kitty and Adventure_hana, and Adventure_cozychristmas at 6, after all six
  // standing ones. An unknown season adds nothing.
  const Case cases[] = {
      {"", {}, 0},
      {"SP_2211", {"Adventure_steampunk"}, 1},
      {"SP_2501", {"Adventure_cozychristmas"}, 6},
      {"SP_9999", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.season);
    game::SeasonPassManager::instance()->m_currentSeasonCode = c.season;
    std::vector<std::string> want = standing;
    // No case has more than one extra, so a single position is enough.
    for (const std::string& code : c.extra) want.insert(want.begin() + static_cast<std::ptrdiff_t>(c.at), code);
    game::UI_Adventure* ui = Window();
    EXPECT_EQ(ui->CodeList(), want);
    EXPECT_EQ(ui->CURRENT_CODE(), "Adventure_Kitty") << "the window opens on the first listed";
    ui->gameObject()->SetActive(false);
  }
  game::SeasonPassManager::instance()->m_currentSeasonCode.clear();
}

TEST_F(AdventureTest, ASeasonAdventureStartsOnlyWithItsTicketWhichStaysAfterTheStart) {
  game::SeasonPassManager::instance()->m_currentSeasonCode = "SP_2105";
  Doll("11", 100);
  game::UI_Adventure* ui = Window();
  ui->Init("Adventure_doggy");
  ui->Next_Doll(0);
  ui->OnClick_Go();
  // Without the ticket the press writes no record and leaves the doll on the shelf with all its
  // hit points.
  EXPECT_EQ(AdventureRecord::Remaining("Adventure_doggy"), -1.0f);
  EXPECT_EQ(game::PopupManager::instance()->m_toasts.back(), game::PopupManager::instance()->GetOutputContext("toast_0250"));
  EXPECT_EQ(Hp("11"), 100) << "the doll stays on its shelf";
  // The ticket named like the code does not open the dog walk; its own ticket does.
  game::ItemManager* items = game::ItemManager::instance();
  items->Add_Item(items->Get_ItemInfo(std::string("Adventure_Doggy")), 1);
  // The doll is still in its seat after the refusal, so the second press needs no new choice.
  ui->OnClick_Go();
  EXPECT_GT(AdventureRecord::Remaining("Adventure_doggy"), 3599.0f);
  // The ticket is a permit and is not used up by the start.
  EXPECT_EQ(Count(items->Get_ItemInfo(std::string("Adventure_Doggy"))->m_iItemCode), 1);
  game::SeasonPassManager::instance()->m_currentSeasonCode.clear();
}

TEST_F(AdventureTest, ADollBackWithFewerThanTwentyFiveHitPointsAsksForTheRepairTutorial) {
  // The last doll returned decides: Adventure_Kitty takes 5, Adventure_Support 25.
  const struct {
    const char* code;
    int page;
    std::vector<int> hps;
    bool repair;
  } cases[] = {
      {kOneDoll, 0, {29}, true},
      {kOneDoll, 0, {30}, false},
      {kTwoDolls, kTwoDollsPage, {25, 55}, false},
      {kTwoDolls, kTwoDollsPage, {55, 39}, true},
  };
  for (const auto& c : cases) {
    // Dolls returned in the round before are still on the shelf and could be seated in place of
    // this round's, so all places are emptied first.
    for (int slot = 1; slot <= DollShelf::kSlots; ++slot) DollShelf::Free(DollShelf::Key(1, slot));
    for (size_t i = 0; i < c.hps.size(); ++i) Doll(DollShelf::Key(1, static_cast<int>(i) + 1), c.hps[i]);
    game::UI_Adventure* ui = Window();
    ui->Set_ScrollCenter(c.page);
    ui->Next_Doll(0);
    if (c.hps.size() > 1) ui->Next_Doll(1);
    ui->OnClick_Go();
    // Long enough for either adventure: 14400 seconds is the longer of the two trips.
    Later(14400.0);
    ui->Init(c.code);
    // Cleared between start and collection, so that only a tutorial begun by collecting is
    // counted.
    engine::Recorder::Get().Clear();
    ui->OnClick_Go();
    EXPECT_EQ(AdventureRecord::Remaining(c.code), -1.0f);
    EXPECT_EQ(engine::Recorder::Get().Count("TutorialManager", "Start_Tutorial"), c.repair ? 1 : 0)
        << c.code << " last doll " << c.hps.back();
    ui->gameObject()->SetActive(false);
  }
}

TEST(AdventureTime, TheTimeTextIsHoursMinutesAndSecondsCutDown) {
  // Fractions are dropped, so 59.9 stays at 59 seconds; a negative time shows as zero, and a full
  // day reads 24 hours instead of starting again at 00.
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{-3.0f, "00:00:00"}, {0.0f, "00:00:00"}, {0.5f, "00:00:00"}, {59.9f, "00:00:59"},
               {3599.9f, "00:59:59"}, {3600.0f, "01:00:00"}, {86400.0f, "24:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(game::UI_Adventure::Format_Time(c.seconds), c.text) << c.seconds;
}

}  // namespace
