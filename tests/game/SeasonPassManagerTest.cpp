/*
 * Drives the season pass through the game's own save and item managers with the clock set to a
 * chosen moment, then the hold-to-repeat button and the text form of pending votes. Many season
 * tests begin with Set_Date, which takes the current and previous season codes and the start and
 * end days as yymmdd, and picks the season that runs. Results are read back from item counts and
 * saved general values, where claims are stored as bit masks in decimal text. Calls such as a UI
 * refresh or a vote being sent are seen through the Recorder, cleared just before the step that
 * should cause them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/kitchen/SetCount_EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include <vector>
#include "game/season/PopupSeasonPass.h"
#include "game/season/PopupSeasonPass_Pack.h"
#include "game/season/PopupVote.h"
#include "game/season/VoteSender.h"
#include "game/season/PrevSeasonList.h"
#include "game/season/SeasonPassManager.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::SeasonPassManager;
using Type = SeasonPassManager::TYPE;
using namespace std::chrono;

class SeasonPassManagerTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
    // 2025-01-15 10:00 UTC: 19:00 on the Korean day.
    engine_->clock().Set(sys_days{year{2025} / January / 15} + hours{10});
  }
  SeasonPassManager* Season() { return SeasonPassManager::instance(); }
  game::SaveManager* Save() { return game::SaveManager::instance(); }
  int Owned(const char* name) { return game::ItemManager::instance()->Get_ItemInfo(std::string(name))->m_iItemCount; }
  // Adds to what is held by going straight to the item manager, not through Get_Star. It therefore
  // works with no season running, and a test that needs the badge or popup to notice the item
  // refreshes it afterwards.
  void Give(const char* name, int count) {
    game::ItemManager::instance()->Add_Item(game::ItemManager::instance()->Get_ItemInfo(std::string(name)), count);
  }
};

// The clock stands at January 15, 19:00 in Korea. A start on the 15th has therefore begun, while
// one on the 16th leaves the previous season running until 20250115. The columns code, endDate and
// waiting are the expected results; waiting means that m_time still counts down to a start.
TEST_F(SeasonPassManagerTest, TheRecordDecidesTheSeasonAndItsLastDay) {
  struct Case {
    const char *start, *end, *code, *endDate;
    bool waiting;
  } cases[] = {
      {"250101", "250131", "SP_2501", "20250131", false},
      {"250115", "250131", "SP_2501", "20250131", false},  // the Korean day has begun
      {"250116", "250228", "SP_2412", "20250115", true},   // not yet: the previous season, up to the day before
      {"250201", "250228", "SP_2412", "20250131", true},   // a start on the 1st ends on the previous month's last day
      {"", "", "", "", false},                             // the back end could not be read
      {"251345", "250131", "", "", false},                 // no real day
  };
  for (const Case& c : cases) {
    // The manager is shared by all the cases, so the results of the last one are cleared; a case
    // that sets nothing would otherwise show the old season.
    Season()->m_currentSeasonCode.clear();
    Season()->m_endDate.clear();
    Season()->m_time = 0;
    // An empty start stands for a record that could not be read, and both codes are then passed
    // empty too.
    Season()->Set_Date(c.start[0] ? "SP_2501" : "", c.start[0] ? "SP_2412" : "", c.start, c.end);
    EXPECT_EQ(Season()->m_currentSeasonCode, c.code) << c.start;
    EXPECT_EQ(Season()->m_endDate, c.endDate) << c.start;
    EXPECT_EQ(Season()->m_time > 0, c.waiting) << c.start;
    // The reply counts as received even when no season comes out of it.
    EXPECT_TRUE(Season()->m_reciveServerData);
  }
}

// The start reset takes the pass and the stars, empties the claims, sets the sticker count to "0"
// and marks the season with the key made of its code and "Start". A second Set_Date for the same
// season, or a direct Reset_SaveData, must leave later earnings alone.
TEST_F(SeasonPassManagerTest, TheStartResetRunsOncePerSeason) {
  Give("SeasonPass", 1);
  Give("Starpowder", 700);
  Save()->Save_GeneralInfo("SeasonPass_free", "14");
  Save()->Save_GeneralInfo("SP_Seasonsticker", "3");
  Season()->Set_Date("SP_2501", "SP_2412", "250101", "250131");
  EXPECT_EQ(Owned("SeasonPass"), 0);
  EXPECT_EQ(Owned("Starpowder"), 0);
  EXPECT_EQ(Save()->Get_GeneralInfo("SeasonPass_free"), "");
  EXPECT_EQ(Save()->Get_GeneralInfo("SP_Seasonsticker"), "0");
  EXPECT_EQ(Save()->Get_GeneralInfo("SP_2501Start"), "True");
  EXPECT_EQ(Save()->Get_GeneralInfo("CurrentSeason"), "SP_2501");

  // The same season seen again (another reply, the mailbox's reset command) keeps what was earned.
  Give("Starpowder", 300);
  // Claiming stage 2 sets bit 2, and 1 << 2 is the "4" that has to survive the two calls below.
  Season()->Save_Receive(2, Type::free);
  Season()->Set_Date("SP_2501", "SP_2412", "250101", "250131");
  Season()->Reset_SaveData();
  EXPECT_EQ(Owned("Starpowder"), 300);
  EXPECT_EQ(Save()->Get_GeneralInfo("SeasonPass_free"), "4");
}

// A record naming a season this build has no ladder for (current, or the previous one before the
// start) starts nothing: no season runs and the player's pass, stars and claims stay.
TEST_F(SeasonPassManagerTest, ASeasonWithoutLadderRowsIsNotStarted) {
  Give("SeasonPass", 1);
  Give("Starpowder", 700);
  Save()->Save_GeneralInfo("SeasonPass_free", "14");
  // The first start has begun, so the current code is the one considered; the second lies ahead,
  // so it is the previous one. Neither has ladder rows, which covers both ways of picking a
  // season.
  const struct {
    const char *current, *previous, *start;
  } cases[] = {{"SP_2702", "SP_2701", "250101"}, {"SP_2702", "SP_2701", "250201"}};
  for (const auto& c : cases) {
    Season()->Set_Date(c.current, c.previous, c.start, "250228");
    EXPECT_EQ(Season()->m_currentSeasonCode, "") << c.start;
    EXPECT_EQ(Owned("SeasonPass"), 1) << c.start;
    EXPECT_EQ(Owned("Starpowder"), 700) << c.start;
    EXPECT_EQ(Save()->Get_GeneralInfo("SeasonPass_free"), "14") << c.start;
    EXPECT_EQ(Save()->Get_GeneralInfo("SP_2702Start"), "") << c.start;
    EXPECT_EQ(Save()->Get_GeneralInfo("SP_2701Start"), "") << c.start;
  }
  // Stars granted meanwhile add nothing.
  Season()->Get_Star(50);
  EXPECT_EQ(Owned("Starpowder"), 700);
}

TEST_F(SeasonPassManagerTest, TheSeasonSwitchesAtTheStartThroughTheCountdown) {
  Season()->Set_Date("SP_2501", "SP_2412", "250116", "250228");
  ASSERT_EQ(Season()->m_currentSeasonCode, "SP_2412");
  ASSERT_TRUE(Season()->m_isFirst);
  const double wait = Season()->m_time;
  EXPECT_NEAR(wait, 5 * 3600.0, 1.0);  // 19:00 to midnight, Korean time
  engine::Recorder::Get().Clear();
  // The five hours are cut to a hundredth of a second so that two frames run them out. The
  // recorder is cleared after Set_Date, so the refresh counted below comes from the countdown.
  Season()->m_time = 0.01;
  Step(2);
  EXPECT_FALSE(Season()->m_isFirst);
  EXPECT_TRUE((engine::Recorder::Get().Count("SeasonPassManager", "Refresh_SeasonPassUI") > 0));
}

// Stage n is bit n of the mask. "8" is bit 3, so stage 3 is taken; "6" is bits 1 and 2, so stage 3
// is still open; "12" is bits 2 and 3, so stage 2 is taken. An empty value means nothing claimed,
// but text that is not a number refuses the claim.
TEST_F(SeasonPassManagerTest, ClaimMasksKeepOneBitPerStage) {
  struct Case {
    const char* mask;
    int stage;
    bool can;
  } cases[] = {{"8", 3, false}, {"6", 3, true}, {"", 3, true}, {"0", 3, true}, {"abc", 3, false}, {"12", 2, false}};
  for (const Case& c : cases) {
    Save()->Save_GeneralInfo("SeasonPass_free", c.mask);
    EXPECT_EQ(Season()->CanReceive(c.stage, Type::free), c.can) << c.mask << " " << c.stage;
  }
  Save()->Save_GeneralInfo("SeasonPass_pay", "");
  Season()->Save_Receive(2, Type::pay);
  EXPECT_EQ(Save()->Get_GeneralInfo("SeasonPass_pay"), "4");
  Save()->Save_GeneralInfo("SeasonPass_pay", "garbled");
  // Saving a claim over unreadable text starts from an empty mask: 1 << 30 is 1073741824, which
  // still fits a signed 32-bit int.
  Season()->Save_Receive(30, Type::pay);
  EXPECT_EQ(Save()->Get_GeneralInfo("SeasonPass_pay"), "1073741824");
}

// m_canGetNewOne is the lowest stage with something to claim, or -1 for none. 250 stars reach
// stages 1 and 2, so claiming both free rows brings it back to -1. Get_Star and Save_Receive
// update it themselves, whereas the pass given through the item manager needs Refresh_Get_New.
TEST_F(SeasonPassManagerTest, TheBadgeFindsTheFirstReachedUnclaimedStage) {
  Season()->Set_Date("SP_2501", "SP_2412", "250101", "250131");
  EXPECT_EQ(Season()->m_canGetNewOne, -1);
  EXPECT_FALSE(Season()->m_newBadge);
  Season()->Get_Star(250);
  EXPECT_EQ(Season()->m_canGetNewOne, 1);
  EXPECT_TRUE(Season()->m_newBadge);
  Season()->Save_Receive(1, Type::free);
  EXPECT_EQ(Season()->m_canGetNewOne, 2);
  Season()->Save_Receive(2, Type::free);
  EXPECT_EQ(Season()->m_canGetNewOne, -1);
  Give("SeasonPass", 1);
  Season()->Refresh_Get_New();
  EXPECT_EQ(Season()->m_canGetNewOne, 1);  // the paid row of stage 1 is waiting
  EXPECT_TRUE(Season()->m_newBadge);
}

TEST_F(SeasonPassManagerTest, StarsAreGrantedOnlyWhileASeasonRuns) {
  Season()->Set_Date("", "", "", "");
  Season()->Get_Star(50);
  Season()->Get_Star_forPopup(50);
  // Checked before the season starts, because the start reset clears the stars and would hide a
  // wrong grant.
  EXPECT_EQ(Owned("Starpowder"), 0);
  Season()->Set_Date("SP_2501", "SP_2412", "250101", "250131");
  Season()->Get_Star_forPopup(50);
  EXPECT_EQ(Owned("Starpowder"), 50);
}

// The code is assigned directly, so no start reset runs between cases. With no season running the
// line falls between SP_2104 and SP_2105. An empty key counts as earlier goods, while a key that
// is no season code does not. Can_Display is narrower: it accepts the current season and refuses
// the one before it.
TEST_F(SeasonPassManagerTest, SeasonGoodsAreTheCurrentAndEarlierSeasons) {
  struct Case {
    const char *current, *key;
    bool prev;
  } cases[] = {{"", "SP_2104", true},        {"", "SP_2105", false},       {"SP_2501", "", true},
               {"SP_2501", "deco", false},   {"SP_2501", "SP_2412", true}, {"SP_2501", "SP_2501", true},
               {"SP_2501", "SP_2502", false}, {"SP_2501", "SP_x", false}};
  for (const Case& c : cases) {
    Season()->m_currentSeasonCode = c.current;
    EXPECT_EQ(Season()->Is_PrevSeasonItem(c.key), c.prev) << c.current << " " << c.key;
  }
  Season()->m_currentSeasonCode = "SP_2501";
  EXPECT_TRUE(Season()->Can_Display("SP_2501"));
  EXPECT_FALSE(Season()->Can_Display("SP_2412"));
}

// A saved "0" and an empty value are not the same to the sticker count: the same call gives 1 from
// "0" but 7, its first argument, from an empty value.
TEST_F(SeasonPassManagerTest, StickersAndVotesAreCountedPerSeason) {
  Season()->Set_Date("SP_2501", "SP_2412", "250101", "250131");
  Season()->CheckAndSave_StickerCount(7, 1);
  EXPECT_EQ(Season()->Get_StickerCount(), 1);  // the reset wrote "0"
  Save()->Save_GeneralInfo("SP_Seasonsticker", "");
  Season()->CheckAndSave_StickerCount(7, 1);
  EXPECT_EQ(Season()->Get_StickerCount(), 7);

  engine::Recorder::Get().Clear();
  Season()->Save_VoteCount("vote_2502_1", 4999, 0, 0);
  EXPECT_EQ(Save()->Get_GeneralInfo("SP_2501VoteCount"), "4999");
  EXPECT_FALSE((engine::Recorder::Get().Count("SeasonPassManager", "Send_VoteCount") > 0));
  // The first call was saved without a send. This one adds 1 to the saved 4999, and a send is
  // recorded.
  Season()->Save_VoteCount("vote_2502_1", 1, 10, 0);
  EXPECT_TRUE((engine::Recorder::Get().Count("SeasonPassManager", "Send_VoteCount") > 0));
  // The count in memory is cleared to show that Get_VoteCount restores it from the save.
  Season()->m_voteCount = 0;
  Season()->Get_VoteCount();
  EXPECT_EQ(Season()->m_voteCount, 5000);
}

// A record is a date, a comma and a count. The count is used only if the date equals the given
// day; a missing or unreadable count gives 0.
TEST_F(SeasonPassManagerTest, TheDailyVoteRecordReadsOnlyToday) {
  struct Case {
    const char* record;
    int count;
  } cases[] = {{"2025-01-15,7", 7},  {"2025-01-14,7", 0}, {"", 0}, {"2025-01-15", 0}, {"2025-01-15,x", 0},
               // a record written with a date holding commas reads as another day
               {"Wednesday, January 15, 2025,9", 0}};
  for (const Case& c : cases) EXPECT_EQ(game::PopupVote::DailyCount(c.record, "2025-01-15"), c.count) << c.record;
}

TEST_F(SeasonPassManagerTest, ThePreviousSeasonsAreTheRowsBeforeTheCurrentOne) {
  // Reduces the season rows to their codes, so that order and content can be compared in one go.
  // The current season is left out along with those after it; an empty or unknown code, such as
  // SP_2999, lists every row.
  auto codes = [](const std::string& current) {
    std::vector<std::string> out;
    for (const auto& s : game::PrevSeasonList::Seasons(current)) out.push_back(s.sessonCode);
    return out;
  };
  // The opera and rainy-day seasons (rows of the interior list's season filter, before the others)
  // never sold an all-in-one package: they are not listed.
  EXPECT_EQ(codes("SP_2501"), std::vector<std::string>({"SP_2412"}));
  EXPECT_EQ(codes("SP_2502"), std::vector<std::string>({"SP_2412", "SP_2501"}));
  EXPECT_EQ(codes("SP_2412"), std::vector<std::string>());
  EXPECT_EQ(codes(""), std::vector<std::string>({"SP_2412", "SP_2501"}));
  EXPECT_EQ(codes("SP_2999"), std::vector<std::string>({"SP_2412", "SP_2501"}));
  EXPECT_EQ(game::PrevSeasonList::Get_PackageName("SP_2412"), "package_all_2412");

  // The note holds yymmdd days, while local and korean are yyyymmdd numbers. An empty note sets no
  // limit, and one that cannot be read allows nothing. Both ends of a window are included:
  // 20250101 and 20250131 pass, 20250201 does not.
  struct Case {
    const char* note;
    int local, korean;
    bool allowed;
  } cases[] = {{"", 20250101, 20250101, true},
               {"250110", 20250110, 20250111, true},
               {"250110", 20250109, 20250110, false},  // one day goes by the device's own date
               {"abc", 20250110, 20250110, false},
               {"250101/250131", 20250131, 20250131, true},
               {"250101/250131", 20250131, 20250201, false},  // a window goes by the Korean date
               {"250101/250131", 20241231, 20250101, true}};
  for (const Case& c : cases)
    EXPECT_EQ(game::PrevSeasonList::NoteAllows(c.note, c.local, c.korean), c.allowed) << c.note << " " << c.korean;
}

TEST_F(SeasonPassManagerTest, TheLadderReadsTheSeasonsRows) {
  const auto rows = game::PopupSeasonPass::Get_SeasonPassData("SP_2501");
  // An ASSERT, because the lines below index into the rows and would read past the end of a
  // shorter list.
  ASSERT_EQ(rows.size(), 10u);
  // Rows count from 0 and stages from 1, so rows[1] is stage 2.
  EXPECT_EQ(rows[1].pay.size(), 2u);  // two paid items, one of each
  EXPECT_EQ(rows[1].payCount, 1);
  EXPECT_EQ(rows[0].payCount, 10);
  EXPECT_EQ(rows.back().freeCount, 1);  // an empty count gives one
  EXPECT_TRUE(game::PopupSeasonPass::Get_SeasonPassData("").empty());
  EXPECT_EQ(game::PopupSeasonPass::Get_SeasonPassData("SP_2412").size(), 10u);
}

TEST_F(SeasonPassManagerTest, TheStarPacksAreOfferedOneAfterTheOther) {
  // CheckAndReturn_ItemCode gives a negative code when no pack is left to offer; it becomes an
  // empty name here, since there is no item to look up.
  auto offered = [] {
    const int code = game::PopupSeasonPass_Pack::CheckAndReturn_ItemCode();
    return code < 0 ? std::string() : game::ItemManager::instance()->Get_ItemInfo(code)->m_strVariableName;
  };
  EXPECT_EQ(offered(), "pack_stardust1");
  Give("pack_stardust1", 1);
  EXPECT_EQ(offered(), "pack_stardust2");
  Give("pack_stardust2", 1);
  EXPECT_EQ(offered(), "pack_stardust3");
  Give("pack_stardust3", 1);
  EXPECT_EQ(offered(), "");
  // The season start takes them away: the offers begin again.
  Season()->Set_Date("SP_2501", "SP_2412", "250101", "250131");
  EXPECT_EQ(offered(), "pack_stardust1");
}

TEST_F(SeasonPassManagerTest, GetAllTakesEachReachedStageOnce) {
  Season()->Set_Date("SP_2501", "SP_2412", "250101", "250131");
  // The stars have to come after Set_Date, whose start reset would take them away.
  Give("Starpowder", 350);
  Season()->Display_SeasonPass();
  game::PopupSeasonPass* popup = Season()->Popup();
  ASSERT_NE(popup, nullptr);
  // Hearts are compared with the amount held before the claim, so the test does not depend on what
  // the save starts with.
  const int hearts = Owned("Heart");
  // 350 stars reach stages 1 to 3. Their bits are 2 + 4 + 8 = 14, and the three free rows bring 15
  // hearts together.
  EXPECT_EQ(popup->All_Get(), 3);
  EXPECT_EQ(Save()->Get_GeneralInfo("SeasonPass_free"), "14");
  EXPECT_EQ(Owned("Heart"), hearts + 15);
  EXPECT_EQ(popup->All_Get(), 0);
  EXPECT_EQ(Owned("Heart"), hearts + 15);
  // The paid row waits for the pass.
  EXPECT_EQ(Save()->Get_GeneralInfo("SeasonPass_pay"), "");
  Give("SeasonPass", 1);
  popup->Refresh();
  // All_Get returns items and not stages: 1 + 2 + 1 = 4. The mask is still 14, as a stage has one
  // bit however many items it holds.
  EXPECT_EQ(popup->All_Get(), 4);  // stage 2 holds two items
  EXPECT_EQ(Save()->Get_GeneralInfo("SeasonPass_pay"), "14");
}

}  // namespace

namespace {

// Notes the frame in which the trigger calls back, so a test can compare the exact timing of a
// press as a list of frame numbers.
class HoldToRepeatTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    trigger_ = engine::GameObject::Create("Plus")->AddComponent<game::SetCount_EventTrigger>();
    trigger_->Init_EventTrigger([this] { calls_.push_back(frame_); });
  }
  // Presses, steps the given number of frames and releases. The callback reads frame_ when it
  // runs, so a call during the hold records 1 or more and a call at the release records -1.
  void Hold(int frames) {
    engine::PointerEventData press;
    trigger_->OnPointerDown(press);
    for (frame_ = 1; frame_ <= frames; ++frame_) Step();
    frame_ = -1;  // a call at the release
    trigger_->OnPointerUp(press);
  }
  game::SetCount_EventTrigger* trigger_ = nullptr;
  std::vector<int> calls_;
  int frame_ = 0;
};

// Seven tenths of a second are 42 frames at 60 a second. A hold of 41 frames is therefore still a
// tap and counts once at the release. From frame 42 on the call repeats every 6 frames, and the
// release adds none, which is why the last list has no -1.
TEST_F(HoldToRepeatTest, ATapCountsOnceAtReleaseAndAHoldRepeatsFromSevenTenths) {
  Hold(10);
  EXPECT_EQ(calls_, std::vector<int>({-1}));
  calls_.clear();
  Hold(41);
  EXPECT_EQ(calls_, std::vector<int>({-1}));
  calls_.clear();
  Hold(60);
  EXPECT_EQ(calls_, std::vector<int>({42, 48, 54, 60}));
}

// The two stretches of 30 frames add up to 60, well past the 42 that start repeating, yet no call
// comes: hiding the button drops the press, and the later release does not count as a tap either.
// A trigger given a null callback has to take a press and release without calling anything.
TEST_F(HoldToRepeatTest, HidingTheButtonForgetsTheHold) {
  engine::PointerEventData press;
  trigger_->OnPointerDown(press);
  Step(30);
  trigger_->gameObject()->SetActive(false);
  trigger_->gameObject()->SetActive(true);
  Step(30);
  trigger_->OnPointerUp(press);
  EXPECT_TRUE(calls_.empty());
  trigger_->Init_EventTrigger(nullptr);
  Hold(5);
  EXPECT_TRUE(calls_.empty());
}

// The pending votes as the save keeps them: each vote read back whole, one that does not read left out
// rather than sent with a made-up amount.
TEST(VoteSenderTest, PendingVotesReadBackWholeAndUnreadableOnesAreLeftOut) {
  using game::VoteSender;
  const std::vector<VoteSender::Pending> votes = {{"dev.1", "SP_2501", "vote_2502_1", 5, 5, 0},
                                                  {"dev.2", "SP_2501", "vote_2502_3", 50, 0, 500000}};
  const std::string text = VoteSender::Text(votes);
  const std::vector<VoteSender::Pending> back = VoteSender::Parse(text);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].sendId, "dev.2");
  EXPECT_EQ(back[1].code, "vote_2502_3");
  EXPECT_EQ(back[1].amount, 50);
  EXPECT_EQ(back[1].dollar, 500000);
  // In turn: an amount of 0, an amount that is no number, a negative fifth field, no send id, no
  // vote code, and five fields where six are needed.
  for (const char* bad : {"dev.3,SP_2501,vote_2502_1,0,0,0", "dev.3,SP_2501,vote_2502_1,x,1,0", "dev.3,SP_2501,vote_2502_1,1,-1,0",
                          ",SP_2501,vote_2502_1,1,1,0", "dev.3,SP_2501,,1,1,0", "dev.3,SP_2501,vote_2502_1,1,1"}) {
    // The bad entry is joined with "/" behind two good ones, so a size of 2 shows that it was
    // dropped and its neighbours were kept.
    EXPECT_EQ(VoteSender::Parse(text + "/" + bad).size(), 2u) << bad;
  }
  EXPECT_TRUE(VoteSender::Parse("").empty());
}

}  // namespace
