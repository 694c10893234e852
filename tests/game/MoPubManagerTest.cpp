// Rewarded ads through the local ad service: the ad-skip item spent first, the reward paid once two frames
// after the service reports it (also when it comes just after the ad closed), a closed ad's failure path,
// no ad ready, the load retries' waits, the cool-downs and the watched-ad achievements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/online/MoPubManager.h"
#include "platform/AdService.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::MoPubManager;
using Ending = platform::AdService::Ending;

// GoogleTest builds a new fixture for each test, so both counters start at zero; a test that loops
// over cases has to reset them itself.
class MoPubManagerTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
    ads_ = MoPubManager::instance();
    Step(3);
  }
  // The callbacks do nothing but count, so a reward paid twice shows up as 2 instead of passing
  // unnoticed.
  void Show() {
    ads_->Show_Reward_Ad([this] { ++success_; }, [this] { ++failure_; }, "s", "f");
  }
  std::string LastToast() {
    const auto& toasts = popups_->m_toasts;
    return toasts.empty() ? std::string() : toasts.back();
  }
  std::vector<std::string> Achieved() { return engine::Recorder::Get().Details("ServerManager", "Acheive"); }

  MoPubManager* ads_ = nullptr;
  int success_ = 0;
  int failure_ = 0;
};

TEST_F(MoPubManagerTest, AnAdSkipItemIsSpentFirstAndRewardsAtOnce) {
  game::ItemManager* items = game::ItemManager::instance();
  game::ItemManager::ItemInfo* skip = items->Get_ItemInfo(std::string("item_AdSkip1"));
  ASSERT_NE(skip, nullptr);
  // Adding the difference brings the count to exactly 3 whatever the player started with; with 5
  // held, the amount added is -2. Spending one must then leave 2, the number looked for in the
  // toast.
  items->Add_Item(skip, 3 - skip->m_iItemCount);
  ads_->Show_Reward_Ad(
      [this] {
        ++success_;
        ads_->Other_CoolTime_Init();
      },
      nullptr, "", "");
  EXPECT_EQ(success_, 1) << "before Show_Reward_Ad returns";
  EXPECT_EQ(skip->m_iItemCount, 2);
  EXPECT_NE(LastToast().find("2"), std::string::npos);
  EXPECT_EQ(LastToast().find("{0}"), std::string::npos);
  // The success callback itself calls Other_CoolTime_Init, and the cool-down must still read 0
  // once Show_Reward_Ad has returned.
  EXPECT_EQ(ads_->COOL_TIME_OTHER(), 0.0f);
  EXPECT_EQ(engine::Recorder::Get().Count("AdService", "Show"), 0);
}

TEST_F(MoPubManagerTest, AWatchedAdPaysOnceTwoFramesAfterItsReward) {
  // An empty toast means that the toast is not checked for that case, not that none may appear.
  const struct {
    const char* what;
    Ending ending;
    int success;
    int failure;
    const char* toast;
  } cases[] = {{"watched", Ending::Reward, 1, 0, ""},
               {"reward after hidden", Ending::LateReward, 1, 0, ""},
               {"closed early", Ending::Close, 0, 1, "toast_0006"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The manager, the popups and the ad service live on from case to case, so the counters,
    // toasts, ending and success flag are all set again before each ad.
    success_ = failure_ = 0;
    popups_->m_toasts.clear();
    platform::AdService::Current().SetEnding(c.ending);
    ads_->m_isAdSuccess = c.ending != Ending::Close;
    Step(2);  // the reload after the last ad
    Show();
    EXPECT_EQ(success_, 0) << "never inside the call";
    Step(1);
    EXPECT_EQ(success_, 0) << "never inside the service's event";
    Step(10);
    EXPECT_EQ(success_, c.success);
    EXPECT_EQ(failure_, c.failure);
    if (*c.toast) {
      EXPECT_EQ(LastToast(), popups_->GetOutputContext(c.toast));
    }
  }
}

TEST_F(MoPubManagerTest, WithNoAdReadyOnlyTheToastAndTheFailureCallbackRun) {
  platform::AdService::Current().SetLoadFailures(1);
  Step(1);
  platform::AdService::Current().Show(ads_->adUnitId);  // uses up the loaded ad
  Step(1);
  // The failure count is raised before the explicit load, so that no ad becomes ready before
  // Show_Reward_Ad is called.
  platform::AdService::Current().SetLoadFailures(100);
  ads_->LoadRewardedAd();
  Step(1);
  // Both callbacks may be null here: the toast must still appear. The second call, through Show,
  // checks that the failure callback runs before the call returns, as no frame is stepped in
  // between.
  ads_->Show_Reward_Ad(nullptr, nullptr, "", "");
  EXPECT_EQ(LastToast(), popups_->GetOutputContext("toast_0237"));
  Show();
  EXPECT_EQ(failure_, 1);
  EXPECT_EQ(success_, 0);
}

TEST_F(MoPubManagerTest, FailedLoadsWaitTwoToSixtyFourSecondsAndASuccessResets) {
  std::vector<int> waits;
  for (int n = 0; n < 8; ++n) {
    ads_->OnRewardedAdLoadFailedEvent("NoFill");
    waits.push_back(static_cast<int>(ads_->RetryWait()));
  }
  // The wait doubles with each failure in a row and stops at 64: the third gives 8, the sixth 64,
  // and the seventh stays at 64 instead of 128.
  EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 32, 64, 64, 64}));
  ads_->OnRewardedAdLoadedEvent();
  ads_->OnRewardedAdLoadFailedEvent("NoFill");
  EXPECT_EQ(static_cast<int>(ads_->RetryWait()), 2);
  // The retried load goes out when its wait ends.
  const int loads = platform::AdService::Current().loads();
  // The wait is 2 seconds again after the reset, so nothing may load at 1.5 seconds, and exactly
  // one load must have gone out by 2.5.
  Seconds(1.5f);
  EXPECT_EQ(platform::AdService::Current().loads(), loads);
  Seconds(1.0f);
  EXPECT_EQ(platform::AdService::Current().loads(), loads + 1);
}

TEST_F(MoPubManagerTest, TheWatchedAdCountReportsEveryLevelItReaches) {
  const struct {
    const char* stored;
    std::vector<std::string> levels;
  } cases[] = {{"8", {}}, {"9", {"20"}}, {"99", {"21", "20"}}};
  // The recorder keeps every earlier call, so without the Clear the "99" case would also see the
  // "20" reported by the case before it. The lists are compared whole, so the order counts too: 21
  // comes before 20.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::Recorder::Get().Clear();
    game::SaveManager::instance()->Save_GeneralInfo("ShowRewardAD", c.stored);
    ads_->Achivement();
    EXPECT_EQ(Achieved(), c.levels);
  }
}

TEST_F(MoPubManagerTest, TheHarvestCoolDownKeepsItsEndTime) {
  ads_->Harvest_CoolTime_Init();
  EXPECT_EQ(ads_->COOL_TIME_HARVEST(), 15.0f);
  // The end time is held in the manager and in the save alike, as 14 characters, the length of a
  // yyyyMMddHHmmss stamp.
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("HarvestAdCoolTime"), ads_->m_strDestTimeHarvest);
  EXPECT_EQ(ads_->m_strDestTimeHarvest.size(), 14u);
  Seconds(1.0f);
  EXPECT_LT(ads_->COOL_TIME_HARVEST(), 15.0f);
}

}  // namespace
