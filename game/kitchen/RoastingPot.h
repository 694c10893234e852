// The pot of the roasting screen: one finger stirring round it turns it and raises the quality gauge;
// with the machine switched on it turns by itself. It also shows the tea being roasted inside.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

class SoundResource;
class UI_Roasting;

class RoastingPot : public engine::Component {
 public:
  // Finger points are taken in world units: a hundredth of the screen's points.
  static constexpr float kPointsPerUnit = 100.0f;
  // Below this change along an axis, or this distance, a sample does not count as stirring.
  static constexpr float kMinMove = 0.05f;
  static constexpr float kSpeedStep = 0.1f;
  static constexpr float kTurnSpeed = 0.3f;

  void Update() override;

  void TurnOn_Tea(int rawItemCode);
  void TurnOff_Tea();
  // The tea's colour for a roasting row's tint text ("8B5A2B" or "#8B5A2B"); white when unreadable.
  static engine::Color Get_Color(const std::string& tint);
  void Play_Sound();
  void Stop_Sound();
  void PotRotate(float degrees, float direction);
  void PotStop();
  void TurnTeaDirection(bool clockwise);
  // The point (world units) lies on the pot.
  bool IsInputPositionInArea(engine::Vector3 point) const;

  void MoveManualPot();
  void MoveAutoPot();

  engine::Ref<UI_Roasting> m_roastingUI;
  engine::Ref<engine::GameObject> m_tea;
  bool m_isMoving = false;
  engine::Vector3 m_vStartPos{};
  engine::Vector3 m_vEndPos{};
  float m_maxSpeed = 12.0f;
  float m_speed = 0.0f;
  float m_autoSpeed = 30.0f;
  bool m_isFirst = false;
  engine::Ref<SoundResource> m_sound;
  // What is seen to turn: the beans on the pot's floor (the pot itself when unset). A turned round
  // picture would be drawn by its turned bounds, larger than the pot.
  engine::Ref<engine::GameObject> m_turn;

 private:
  engine::Transform* Turned() const;
  engine::Vector3 FingerPoint() const;
  engine::Vector3 PotCentre() const;
  void PauseSounds();
  void PlaySounds();
};

}  // namespace game
