/*
 * Checks which notice a player gets at start: the season's announcement, the first top-up popup or
 * the account removal notice. Each test sets the clock, the season code and the saved or server
 * state, calls SeasonNotice and reads the result from the popup queue. The state lives in shared
 * managers, so the order of steps within a test matters: a dismissal saved early decides what a
 * later call shows.
 */
#include <gtest/gtest.h>

#include <map>

#include <chrono>
#include <string>

#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/Popup_FirstTopupReward.h"
#include "game/widgets/ButtonPopup.h"
#include "game/quest/SeasonNotice.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::SeasonNotice;
using namespace std::chrono;

class QuestSeasonNoticeTest : public popup_test::PopupFixture {
 protected:
  // The fixture goes first because Day works through the inherited engine_. The default date lies
  // well after June 2021, so the season code picks the key.
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
    Day(2024, 3, 10);
  }
  // 10:00 UTC, which is still the same game day (UTC+9).
  void Day(int y, unsigned m, unsigned d) {
    engine_->clock().Set(sys_days{year{y} / month{m} / day{d}} + hours{10});
  }
  void Season(const std::string& code) { game::SeasonPassManager::instance()->m_currentSeasonCode = code; }
  // An empty queue and a null last entry both read as an empty string, so a passed ASSERT on a
  // code also makes the queue.back() call after it valid.
  std::string Top() {
    auto& queue = Stack()->m_simplePopupQueue;
    return queue.empty() || !queue.back() ? std::string() : queue.back()->m_code;
  }
  bool TopupShown() { return Shown(popups_->m_firstTopupReward ? popups_->m_firstTopupReward->gameObject() : nullptr); }
  // A recorded first top-up day with its rewards not yet taken: the store allows its popup.
  void TopupOwed() { game::StoreManager::instance()->FirstTopChekcer().m_dates = {"20240301"}; }
};

// The day is compared before the season: 20210601 gives simplepopup84 whatever the code, even an
// empty one. From the next day a season without a notice, such as SP_2311, yields an empty key,
// meaning no announcement.
TEST_F(QuestSeasonNoticeTest, TheKeyIsTheFirstNoticeUntilJuneSecond2021ThenTheSeasonsOwn) {
  struct Case {
    int day;
    const char* season;
    const char* key;
  } cases[] = {
      {20210601, "SP_2402", "simplepopup84"}, {20210601, "", "simplepopup84"},  {20210602, "SP_2105", "simplepopup79"},
      {20240310, "SP_2402", "simplepopup179"}, {20240310, "SP_2311", ""},         {20240310, "", ""},
      {20251001, "SP_2510", "simplepopup204"},
  };
  for (const Case& c : cases) EXPECT_EQ(SeasonNotice::NoticeKey(c.day, c.season), c.key) << c.day << " " << c.season;
}

TEST_F(QuestSeasonNoticeTest, TheAnnouncementShowsUntilTheLeftButtonDismissesIt) {
  Season("SP_2402");
  SeasonNotice::See_EventPopup();
  ASSERT_EQ(Top(), "simplepopup179");
  // The right button only closes it: it comes back at the next start.
  Stack()->m_simplePopupQueue.back()->OnRightButtonClick();
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("simplepopup179"), "");
  SeasonNotice::See_EventPopup();
  ASSERT_EQ(Top(), "simplepopup179");
  // Owed only from here on, so the top-up popup checked below can be tied to the left button.
  TopupOwed();
  Stack()->m_simplePopupQueue.back()->OnLeftButtonClick();
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("simplepopup179"), "True");
  // The top-up popup follows the dismissal at once.
  EXPECT_TRUE(TopupShown());
  popups_->TurnOff_FirstTopupPopup();
  // Counted after the top-up popup is closed, so equality means that a key saved as "True" adds no
  // popup.
  const size_t open = Open();
  SeasonNotice::See_EventPopup();
  EXPECT_EQ(Open(), open);
  // A new season has a key of its own and shows again.
  Season("SP_2403");
  SeasonNotice::See_EventPopup();
  EXPECT_EQ(Top(), "simplepopup180");
}

TEST_F(QuestSeasonNoticeTest, WithoutAnAnnouncementTheTopupPopupMayShowInstead) {
  for (const char* season : {"SP_2311", ""}) {
    Season(season);
    SeasonNotice::See_EventPopup();
    EXPECT_EQ(Open(), 0u) << season;
    EXPECT_FALSE(TopupShown()) << season;
    TopupOwed();
    SeasonNotice::See_EventPopup();
    EXPECT_TRUE(TopupShown()) << season;
    // Closing the popup and clearing the dates lets the second season start with nothing owed;
    // otherwise its EXPECT_FALSE would meet the first round's popup.
    popups_->TurnOff_FirstTopupPopup();
    game::StoreManager::instance()->FirstTopChekcer().m_dates.clear();
  }
}

TEST_F(QuestSeasonNoticeTest, ARemovalMarkGetsItsOneButtonNoticeEvenDuringATutorialWhichOtherwiseSilencesAll) {
  // This season has an announcement on the default day, so the zero count below comes from the
  // tutorial and not from a missing key.
  Season("SP_2402");
  game::UIManager::instance()->m_UI_Tuto = engine::GameObject::Create("UI_Tuto")->AddComponent<game::Tutorial>();
  SeasonNotice::See_EventPopup();
  EXPECT_EQ(Open(), 0u);
  game::ServerManager::instance()->m_ServerData = std::map<std::string, std::string>{{"RemoveAccount", "True"}};
  SeasonNotice::See_EventPopup();
  ASSERT_EQ(Top(), "simplepopup138");
  EXPECT_FALSE(Shown(Stack()->m_simplePopupQueue.back()->m_btnLeft->gameObject()));
  // The announcement's buttons lead to it as well.
  SeasonNotice::Display_RemovePopup();
  EXPECT_EQ(Top(), "simplepopup138");
}

}  // namespace
