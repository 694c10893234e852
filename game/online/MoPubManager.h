// The rewarded ads of the game: a caller hands a success and, optionally, a failure callback; the manager
// spends an ad-skip item "item_AdSkip1" when the player owns one, else shows one rewarded ad of the ad
// mediation service and runs the matching callback, exactly once. It reloads after every ad and retries
// failed loads with growing waits, keeps the three ad cool-downs the callers start and test, and counts
// watched ads for the achievements.
#pragma once
#include <functional>
#include <string>

#include "game/core/Singleton.h"

namespace game {

class MoPubManager : public Singleton<MoPubManager> {
 public:
  static constexpr const char* kTypeName = "MoPubManager";
  using Func = std::function<void()>;
  using Ad_Func = Func;
  // Frames a closed ad's reward may still arrive in and pay.
  static constexpr int kLateRewardFrames = 1;

  static MoPubManager* Instance() { return instance(); }

  void Start() override;
  // Counts the cool-downs, the retry wait, the reward's frames and a closed ad's grace down.
  void Update() override;

  // Either callback may be empty; the two analytics codes are accepted and not used.
  void Show_Reward_Ad(Func success, Func failure, const std::string& successCode, const std::string& failCode);
  void Harvest_CoolTime_Init();
  void Other_CoolTime_Init() { m_fCoolTimeOther = 60.0f; }
  void Panguin_CoolTime_Init() { m_fCoolTimePanguin = 30.0f; }
  float COOL_TIME_HARVEST() const { return m_fCoolTimeHarvest; }
  float COOL_TIME_OTHER() const { return m_fCoolTimeOther; }
  float COOL_TIME_PANGUIN() const { return m_fCoolTimePanguin; }
  // The publisher edition's own ad layer reports a reward.
  void Fendrake_Success();

  void InitializeRewardedAds();
  void LoadRewardedAd();
  void RequestRewardVideos() {}
  void OnRewardedSuccedEvent() {}
  // The service's events.
  void OnRewardedAdLoadedEvent();
  void OnRewardedAdLoadFailedEvent(const std::string& error);
  void OnRewardedAdDisplayedEvent();
  void OnRewardedAdFailedToDisplayEvent(const std::string& error);
  void OnRewardedAdClickedEvent();
  void OnRewardedAdRevenuePaidEvent(const std::string& revenue);
  void OnRewardedAdHiddenEvent();
  void OnRewardedAdReceivedRewardEvent();
  void OnRewardedVideoFailed();
  void Achivement();
  // Seconds the next failed load waits before loading again.
  float RetryWait() const;

  std::string adUnitId;
  int retryAttempt = 0;
  int m_rwdClickCount = 0;
  bool m_isFuncSuccess = false;
  float m_fCoolTimeHarvest = 0.0f;
  float m_fCoolTimeOther = 0.0f;
  float m_fCoolTimePanguin = 0.0f;
  std::string m_strDestTimeHarvest;
  // A test's switch: whether the next shown ads are watched to their reward (else closed early).
  bool m_isAdSuccess = true;

 private:
  void Success_Func();
  bool m_started = false;

  Func m_funcSuccess;
  Func m_funcFail;
  bool m_failIsStep = false;  // m_funcFail is the failure step itself
  float m_loadWait = -1.0f;   // seconds to the retried load; below 0 none is due
  int m_rewardFrames = 0;     // end-of-frame waits left before the reward runs
  int m_hiddenGrace = 0;  // a closed ad without its reward yet: frames before it counts as failed
};

}  // namespace game
