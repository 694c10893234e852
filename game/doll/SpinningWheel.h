// The spinning area's wheel: turned by a finger circling it clockwise, each fast enough sample a step
// of the gauge; with a helper doll it turns by itself, and a tap on it offers to stop the doll.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Area_Spinning;
class SoundResource;
class UI_Spinning;

class SpinningWheel : public engine::Component {
 public:
  // Finger points are taken in world units: a hundredth of the screen's points.
  static constexpr float kPointsPerUnit = 100.0f;
  // A sample moving no farther than this slows the wheel instead.
  static constexpr float kMinMove = 0.05f;
  static constexpr float kSpeedStep = 0.2f;
  static constexpr float kSlowStep = 0.1f;
  // Above this speed every fast sample fills the gauge by one step.
  static constexpr float kGaugeSpeed = 0.8f;
  static constexpr float kKeepDelay = 0.5f;
  static constexpr float kPopupDelay = 5.0f;
  static constexpr const char* kStopPopup = "simplepopup1";
  static constexpr const char* kSound = "sfx_rolling";

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // Shows a doll running on the wheel, or hides it when there is none.
  void Set_DollAnim(bool shown);
  void End_DollAnim();
  // Ends any drag.
  void Init_Speed();
  void Play_WheelSound();
  void Stop_WheelSound();
  // The helper doll stands still, the sound stops and the wheel eases toward rest.
  void Pause_Wheel();
  void TurnOff_Collider();
  // The wheel takes touches again half a second later.
  void Start_ColliderTick();
  // The stop popup's stop answer: with a free shelf place the helper doll stops, else "toast_0166".
  void Stop_HelpDoll();
  // The point (world units) lies on the wheel's disc, and the wheel takes touches.
  bool IsInputPositionInArea(engine::Vector3 point) const;
  // The last sample went clockwise round the centre.
  bool CanWheelRotate(engine::Vector3 current, engine::Vector3 previous) const;
  void WheelRotate(float speed, float direction);
  void WheelStop(engine::Vector3 point);

  // One drag sample, the offset of the finger from the wheel's centre: turns the wheel and may fill
  // the gauge by one step.
  void Drag_Sample(engine::Vector3 offset);
  bool Collider_Enabled() const { return m_colliderOn; }
  float Speed() const { return m_speed; }

  engine::Ref<engine::GameObject> m_wheel;
  engine::Ref<UI_Spinning> m_UI;
  bool m_isMoving = false;
  engine::Vector3 m_vStartPos{};
  engine::Vector3 m_vEndPos{};
  float m_maxSpeed = 12.0f;
  float m_speed = 0.0f;
  engine::Ref<engine::GameObject> m_doll;
  float m_autoSpeed = 30.0f;
  bool m_isFirst = false;
  // The press now held began on the wheel with nothing over it.
  bool m_pressOnWheel = false;
  engine::Ref<Area_Spinning> m_area;
  engine::Ref<SoundResource> m_sound;

 private:
  void Manual_Step();
  void Auto_Step();
  void Open_StopPopup();
  bool Popup_Blocks() const;
  engine::Vector3 FingerPoint() const;
  engine::Vector3 Centre() const;
  engine::Routine Use_Collider();
  engine::Routine Use_Collider2();

  bool m_colliderOn = true;
};

}  // namespace game
