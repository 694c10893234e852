// Stand-in until the rewarded-ad service is built; then rewritten: the rewarded ads and their cool-downs.
// Until then: the harvest ad cool-down and a rewarded ad that completes locally on the next frame (success
// unless a test makes it fail).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class MoPubManager : public Singleton<MoPubManager> {
 public:
  static constexpr const char* kTypeName = "MoPubManager";
  using Ad_Func = std::function<void()>;

  static MoPubManager* Instance() { return instance(); }

  // Counts the cool-downs down by frame time while they are above 0, and settles a shown ad.
  void Update() override;

  // With an "item_AdSkip1" owned, uses one, shows "toast_0174" and rewards at once; otherwise the
  // ad answers on the next frame through success or failure.
  void Show_Reward_Ad(Ad_Func success, Ad_Func failure, const std::string& successCode, const std::string& failCode);
  // Starts the shared 60-second cool-down of the other ads.
  void Other_CoolTime_Init() { m_fCoolTimeOther = 60.0f; }
  // Starts the special shop's 30-second ad cool-down. filled in by the special shop work
  void Panguin_CoolTime_Init() { m_fCoolTimePanguin = 30.0f; }

  // Seconds left of the harvest ad cool-down; 15 after a harvest ad, 0 when none runs.
  float m_fCoolTimeHarvest = 0.0f;
  float m_fCoolTimeOther = 0.0f;
  // Seconds left of the special shop's ad cool-down. filled in by the special shop work
  float m_fCoolTimePanguin = 0.0f;
  // Whether the next ads earn their reward; tests set it.
  bool m_isAdSuccess = true;

 private:
  std::vector<std::pair<Ad_Func, Ad_Func>> m_pending;
};

}  // namespace game
