// Stands in until the rewarded-ad service is built: the harvest ad cool-down.
#pragma once
#include "game/core/Singleton.h"

namespace game {

class MoPubManager : public Singleton<MoPubManager> {
 public:
  static constexpr const char* kTypeName = "MoPubManager";

  static MoPubManager* Instance() { return instance(); }

  // Counts the cool-down down by frame time while it is above 0.
  void Update() override;

  // Seconds left of the harvest ad cool-down; 15 after a harvest ad, 0 when none runs.
  float m_fCoolTimeHarvest = 0.0f;
};

}  // namespace game
