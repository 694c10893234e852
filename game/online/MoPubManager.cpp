/*
 * Shows rewarded ads and runs the caller's success or failure function according to what the ad
 * service reports. Show_Reward_Ad stores the two functions, the service's events set flags and
 * frame counters, and Update counts these down and calls Success_Func or OnRewardedVideoFailed.
 * There is one set of these fields, so it describes a single request at a time. Holding an ad skip
 * item bypasses the ad altogether. Loading runs alongside, with growing waits between failed
 * attempts.
 */
#include "game/online/MoPubManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "platform/AdService.h"

namespace game {

namespace {

platform::AdService& Ads() { return platform::AdService::Current(); }

}  // namespace

// The unit id has to be set before InitializeRewardedAds, which ends by loading an ad for it.
// Show_Reward_Ad calls this itself when nothing has been started yet.
void MoPubManager::Start() {
  adUnitId = platform::AdService::UnitFromSettings();
  Ads().Initialize(platform::AdService::KeyFromSettings(), "USER_ID");
  InitializeRewardedAds();
}

void MoPubManager::InitializeRewardedAds() {
  m_started = true;
  using Event = platform::AdService::Event;
  // The service outlives a scene's manager: its events go to the manager that runs when they come.
  Ads().SetHandler([](Event event, const std::string&, const std::string& info) {
    MoPubManager* ads = MoPubManager::instance();
    switch (event) {
      case Event::Loaded: ads->OnRewardedAdLoadedEvent(); break;
      case Event::LoadFailed: ads->OnRewardedAdLoadFailedEvent(info); break;
      case Event::Displayed: ads->OnRewardedAdDisplayedEvent(); break;
      case Event::DisplayFailed: ads->OnRewardedAdFailedToDisplayEvent(info); break;
      case Event::Clicked: ads->OnRewardedAdClickedEvent(); break;
      case Event::RevenuePaid: ads->OnRewardedAdRevenuePaidEvent(info); break;
      case Event::Hidden: ads->OnRewardedAdHiddenEvent(); break;
      case Event::ReceivedReward: ads->OnRewardedAdReceivedRewardEvent(); break;
    }
  });
  LoadRewardedAd();
}

void MoPubManager::LoadRewardedAd() {
  if (adUnitId.empty()) adUnitId = platform::AdService::UnitFromSettings();
  Ads().Load(adUnitId);
}

// Doubles with each failure and stops growing at the sixth: 2 s after the first, 8 s after the
// third, 64 s from the sixth on. The lower bound of 1 gives 2 s when no failure has been counted.
float MoPubManager::RetryWait() const { return static_cast<float>(1 << std::min(6, std::max(1, retryAttempt))); }

void MoPubManager::Update() {
  const float dt = engine::Time::deltaTime();
  if (m_fCoolTimeHarvest > 0.0f) m_fCoolTimeHarvest -= dt;
  if (m_fCoolTimeOther > 0.0f) m_fCoolTimeOther -= dt;
  if (m_fCoolTimePanguin > 0.0f) m_fCoolTimePanguin -= dt;
  // A negative m_loadWait means that no retry is due. The wait falls below zero once, which starts
  // one load. It uses unscaled time, so it does not depend on the game's time scale as the cool
  // times above do.
  if (m_loadWait >= 0.0f) {
    m_loadWait -= engine::Time::unscaledDeltaTime();
    if (m_loadWait < 0.0f) LoadRewardedAd();
  }
  // Counts Update calls, not seconds. The failure runs when the grace ends, unless a reward
  // arrived in the meantime.
  if (m_hiddenGrace > 0 && --m_hiddenGrace == 0 && !m_isFuncSuccess) OnRewardedVideoFailed();
  if (m_rewardFrames > 0 && --m_rewardFrames == 0) Success_Func();
}

void MoPubManager::Show_Reward_Ad(Func success, Func failure, const std::string& successCode, const std::string& failCode) {
  engine::Recorder::Record("MoPubManager", "Show_Reward_Ad", engine::Recorder::Join({successCode, failCode}));
  // Cleared for the new request: with the flag still set from the last ad, the next reward would
  // be ignored, and a grace still counting would fail the new request.
  m_isFuncSuccess = false;
  m_hiddenGrace = 0;
  m_funcSuccess = std::move(success);
  ++m_rwdClickCount;
  AnalyticsManager::instance()->Analytics("iaa_rwdall_click", std::to_string(m_rwdClickCount));
  ItemManager* items = ItemManager::instance();
  ItemManager::ItemInfo* skip = items->Get_ItemInfo(std::string("item_AdSkip1"));
  // A skip item replaces the ad: one is used up, success runs at once, and the failure function is
  // dropped. The toast reads the count after the removal, so it shows what is left.
  if (skip && skip->m_iItemCount >= 1) {
    items->Remove_Item(skip, 1);
    PopupManager* popups = PopupManager::instance();
    popups->Initiate_ToastPopup(TextFormat::Format(popups->GetOutputContext("toast_0174"), {std::to_string(skip->m_iItemCount)}));
    Func run = std::move(m_funcSuccess);
    // Cleared before the call, because the function may itself ask for another ad and store a new
    // one here.
    m_funcSuccess = nullptr;
    if (run) run();
    // Set after the success function has run, so a cool time which that function starts is ended
    // here too.
    m_fCoolTimeHarvest = 0.0f;
    m_fCoolTimeOther = 0.0f;
    m_fCoolTimePanguin = 0.0f;
    Achivement();
    return;
  }
  if (!m_started) Start();
  // Must be read before the move on the next line, which leaves failure in an unspecified state.
  // It records that the caller gave no failure function.
  m_failIsStep = !failure;
  m_funcFail = std::move(failure);
  if (Ads().IsReady(adUnitId)) {
    using Ending = platform::AdService::Ending;
    // Without m_isAdSuccess the service is told to end in Close. With it, a Close left from before
    // is turned into Reward, and any other ending is kept.
    if (!m_isAdSuccess) Ads().SetEnding(Ending::Close);
    else if (Ads().ending() == Ending::Close) Ads().SetEnding(Ending::Reward);
    Ads().Show(adUnitId);
    return;
  }
  PopupManager::instance()->Initiate_ToastPopup("toast_0237");
  // No ad is ready, so the failure runs right here, without the wait that Update applies after an
  // ad closes.
  if (!m_failIsStep && m_funcFail) m_funcFail();
}

void MoPubManager::Harvest_CoolTime_Init() {
  m_fCoolTimeHarvest = 15.0f;
  // The counter in memory and the saved end time must be given the same length, here 15 seconds.
  m_strDestTimeHarvest = TimeManager::Calculate_DestTime(15.0f);
  SaveManager::instance()->Save_GeneralInfo("HarvestAdCoolTime", m_strDestTimeHarvest);
}

void MoPubManager::OnRewardedAdLoadedEvent() {
  // The next failure starts again from the shortest wait.
  retryAttempt = 0;
  engine::Log::Info("MoPubManager: rewarded ad loaded");
}

void MoPubManager::OnRewardedAdLoadFailedEvent(const std::string& error) {
  // Raised before RetryWait reads it, so the first failure counts as attempt 1. Update does the
  // actual reload when the wait runs out.
  ++retryAttempt;
  m_loadWait = RetryWait();
  engine::Log::Info("MoPubManager: rewarded ad failed to load (" + error + "), retry in " + std::to_string(static_cast<int>(m_loadWait)) + " s");
}

void MoPubManager::OnRewardedAdDisplayedEvent() { engine::Log::Info("MoPubManager: rewarded ad displayed"); }

void MoPubManager::OnRewardedAdFailedToDisplayEvent(const std::string& error) {
  engine::Log::Info("MoPubManager: rewarded ad failed to display (" + error + ")");
  LoadRewardedAd();
}

void MoPubManager::OnRewardedAdClickedEvent() { engine::Log::Info("MoPubManager: rewarded ad clicked"); }

void MoPubManager::OnRewardedAdRevenuePaidEvent(const std::string& revenue) {
  engine::Log::Info("MoPubManager: rewarded ad revenue " + revenue);
}

void MoPubManager::OnRewardedAdHiddenEvent() {
  engine::Log::Info("MoPubManager: rewarded ad hidden");
  // Some networks report the reward just after the ad closes: a short grace before it counts as failed.
  if (!m_isFuncSuccess) m_hiddenGrace = kLateRewardFrames;
  // Starts loading the next ad right away, without waiting for the grace of this one to end.
  LoadRewardedAd();
}

void MoPubManager::OnRewardedAdReceivedRewardEvent() {
  if (m_isFuncSuccess) return;  // one reward per ad
  // Once a failure has run, both conditions hold, so a reward that comes too late is dropped.
  // During the grace a reward counts even if the caller gave no success function.
  if (!m_funcSuccess && !m_hiddenGrace) {
    engine::Log::Info("MoPubManager: a reward with no ad waiting for it is dropped");
    return;
  }
  m_isFuncSuccess = true;
  // Ends the grace, so Update does not report this ad as failed.
  m_hiddenGrace = 0;
  // Success_Func does not run inside the service's event but on the second Update after it.
  m_rewardFrames = 2;
  engine::Log::Info("MoPubManager: rewarded ad received its reward");
}

// Leads to the same delayed Success_Func as a real reward, without an event from the service. A
// grace still counting causes no failure, as Update checks m_isFuncSuccess first.
void MoPubManager::Fendrake_Success() {
  m_isFuncSuccess = true;
  AnalyticsManager::instance()->Analytics("iaa_rwdall_show", "");
  m_rewardFrames = 2;
}

void MoPubManager::Success_Func() {
  AnalyticsManager::instance()->Analytics("iaa_rwdall_reward", "");
  Func run = std::move(m_funcSuccess);
  // Both functions are cleared before the call, so a success function that asks for another ad
  // does not have its new ones wiped.
  m_funcSuccess = nullptr;
  m_funcFail = nullptr;
  if (run) run();
  Achivement();
}

void MoPubManager::OnRewardedVideoFailed() {
  Func fail = std::move(m_funcFail);
  const bool step = m_failIsStep;
  m_funcFail = nullptr;
  // Dropping the success function here is what makes a reward after the grace count as unwanted.
  m_funcSuccess = nullptr;
  if (fail && !step) fail();
  PopupManager::instance()->Initiate_ToastPopup("toast_0006");
  AnalyticsManager::instance()->Analytics("iaa_rwdall_adfail", "");
}

void MoPubManager::Achivement() {
  const int count = ServerManager::instance()->Get_AchiveCount("ShowRewardAD");
  using A = AchieveController::ACHICVE;
  const struct {
    int at;
    A level;
  } levels[] = {{10000, A::REWARD_AD6}, {1000, A::REWARD_AD5}, {500, A::REWARD_AD4},
                {200, A::REWARD_AD3},   {100, A::REWARD_AD2},  {10, A::REWARD_AD1}};
  for (const auto& l : levels) {
    // There is no break, so every level reached is reported each time: a count of 250 reports
    // REWARD_AD3, REWARD_AD2 and REWARD_AD1. The limits are inclusive, so exactly 10 reaches the
    // first level.
    if (count >= l.at) ServerManager::instance()->Acheive(l.level);
  }
}

}  // namespace game
