// A finger that runs along a circle to show the stirring (or wheel-turning) gesture: it circles a set
// number of laps with a short hold at the end of each, hides, comes back after 15 seconds, and stays
// hidden while the player makes the gesture.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class GuideUI : public engine::Component {
 public:
  static constexpr float kArriveHold = 1.5f;
  static constexpr float kRestartWait = 15.0f;
  static constexpr float kArriveDistance = 10.0f;

  // A guide under parent on a square of that side: the circle's centre in its middle, the finger on
  // its right edge and the arrival mark where a lap ends.
  static GuideUI* Layout(engine::GameObject* parent, float side);

  // Measures the circle and sets the laps' start angle from where the finger stands.
  void OnEnable() override;
  void Update() override;

  void Set_Enabled();
  void Set_Disabled();
  // The player makes the gesture: the guide hides until it is enabled again.
  void Set_PlayerMove();

  int m_maxCount = 2;
  float m_speed = 3.0f;
  engine::Ref<engine::GameObject> m_guideUI;
  engine::Ref<engine::GameObject> m_fingerObj;
  engine::Ref<engine::GameObject> m_center;
  engine::Ref<engine::GameObject> m_endPos;
  float m_angle = 0.0f;
  float m_startAngle = 0.0f;
  float m_radius = 0.0f;
  int m_count = 0;
  bool m_canMove = false;
  bool m_isPlayerMoving = false;
  bool m_isGuiding = false;
  bool m_isCounting = false;

 private:
  void Advance();
  void Place_Finger();
  void ArriveTimer();
  void ReStartTimer();
};

}  // namespace game
