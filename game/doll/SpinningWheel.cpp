#include "game/doll/SpinningWheel.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SoundResource.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Spinning.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/SpinRun.h"
#include "game/doll/UI_Spinning.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/Tutorial_UI.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::Input;
using engine::Vector3;

void SpinningWheel::Awake() {
  if (!m_area) m_area = GetComponentInParent<Area_Spinning>();
}

void SpinningWheel::Update() {
  if (!m_UI) return;
  // The helper doll runs on the rim exactly while it is parked on an automatic run.
  const bool helper = m_UI->IsAuto() && SpinDolls::IsParked(UI_Spinning::m_spinDollCode);
  if (helper != (m_doll && m_doll->activeSelf())) Set_DollAnim(helper);
  if (m_UI->IsAuto()) {
    Auto_Step();
  } else if (m_UI->IsSpinning()) {
    Manual_Step();
  } else if (m_isFirst || m_isMoving) {
    // The run ended or was dropped under the finger: the next run needs a new press.
    Stop_WheelSound();
    Init_Speed();
  }
}

void SpinningWheel::OnDisable() {
  Stop_WheelSound();
  Init_Speed();
}

Vector3 SpinningWheel::FingerPoint() const {
  const engine::Vector2 p = Input::mousePosition();
  return {p.x / kPointsPerUnit, p.y / kPointsPerUnit, 0.0f};
}

Vector3 SpinningWheel::Centre() const {
  const engine::GameObject* wheel = m_wheel ? m_wheel.get() : gameObject();
  const auto* rt = dynamic_cast<const engine::RectTransform*>(wheel->transform());
  if (!rt) {
    const Vector3 p = wheel->transform()->position();
    return {p.x / kPointsPerUnit, p.y / kPointsPerUnit, 0.0f};
  }
  const engine::Rect r = rt->worldRect();
  return {(r.x + r.width * 0.5f) / kPointsPerUnit, (r.y + r.height * 0.5f) / kPointsPerUnit, 0.0f};
}

bool SpinningWheel::IsInputPositionInArea(Vector3 point) const {
  if (!m_colliderOn) return false;
  const auto* rt = dynamic_cast<const engine::RectTransform*>(transform());
  if (!rt) return false;
  // The wheel is round: its disc, not the corners of its rectangle, takes the finger.
  const engine::Rect r = rt->worldRect();
  const float radius = std::fmin(r.width, r.height) * 0.5f / kPointsPerUnit;
  const Vector3 c = Centre();
  const float dx = point.x - c.x;
  const float dy = point.y - c.y;
  return dx * dx + dy * dy <= radius * radius;
}

bool SpinningWheel::CanWheelRotate(Vector3, Vector3) const {
  return m_vEndPos.x * m_vStartPos.y - m_vEndPos.y * m_vStartPos.x > 0.0f;
}

void SpinningWheel::Drag_Sample(Vector3 offset) {
  m_vStartPos = m_vEndPos;
  m_vEndPos = offset;
  if (!CanWheelRotate(m_vEndPos, m_vStartPos)) return;
  const float dx = m_vEndPos.x - m_vStartPos.x;
  const float dy = m_vEndPos.y - m_vStartPos.y;
  const float dz = m_vEndPos.z - m_vStartPos.z;
  if (std::sqrt(dx * dx + dy * dy + dz * dz) > kMinMove) {
    m_speed = m_speed < m_maxSpeed ? m_speed + kSpeedStep : m_maxSpeed;
    if (m_speed > kGaugeSpeed && m_UI) m_UI->IncreaseGauge();
  } else {
    m_speed = m_speed > 1.0f ? m_speed - kSlowStep : 1.0f;
  }
  WheelRotate(m_speed, -1.0f);
}

void SpinningWheel::Manual_Step() {
  const Vector3 finger = FingerPoint();
  const bool onWheel = IsInputPositionInArea(finger);
  if (Input::GetMouseButtonDown(0) && !m_isFirst && onWheel) {
    Play_WheelSound();
    m_vStartPos = finger;
    m_vEndPos = finger - Centre();
    m_speed = 0.0f;
    // The press closes the first hall and holds the area strip until the run ends or is left.
    m_UI->Close_Hall();
    m_isFirst = true;
    m_isMoving = true;
  } else if (m_isFirst && onWheel && Input::GetMouseButton(0)) {
    // The finger's own point decides whether it is still on the wheel, so the wheel need not stand
    // at the screen's centre.
    m_isMoving = true;
    Drag_Sample(finger - Centre());
  }
  if (!onWheel || Input::GetMouseButtonUp(0)) {
    if (Input::GetMouseButtonUp(0)) Stop_WheelSound();
    Init_Speed();
  }
  if (!m_isMoving) {
    Stop_WheelSound();
    WheelStop(finger);
    m_speed = 0.0f;
  }
}

bool SpinningWheel::Popup_Blocks() const {
  if (m_UI && !m_UI->gameObject()->activeInHierarchy()) return true;
  if (!PopupManager::instance()->IsTurnOff_All()) return true;
  if (!StoreManager::instance()->IsTurnOff_All()) return true;
  // An open picker of the screen takes the taps over the wheel.
  if (m_UI && (m_UI->IsActive_DollScroll() || m_UI->Is_ScrollActive())) return true;
  if (UI_Main* main = UIManager::instance()->UI_MAIN())
    if (main->m_noteUI && main->m_noteUI->activeInHierarchy()) return true;
  // A tutorial's continue and skip buttons over the wheel take their taps.
  if (const Tutorial_UI* overlay = TutorialManager::instance()->m_overlay; overlay && overlay->Takes_Pointer(Input::mousePosition()))
    return true;
  return false;
}

void SpinningWheel::Auto_Step() {
  if (!m_UI->IsSpinning()) {
    Pause_Wheel();
  } else {
    m_UI->TurnOff_SelectButtons();
    // Only a tap that began on the free wheel asks to stop: the release of a tap that closed a
    // picker or a popup over it does not.
    if (Input::GetMouseButtonDown(0)) m_pressOnWheel = IsInputPositionInArea(FingerPoint()) && !Popup_Blocks();
    if (Input::GetMouseButtonUp(0) && m_pressOnWheel && !m_isFirst && IsInputPositionInArea(FingerPoint()) && !Popup_Blocks())
      Open_StopPopup();
    if (Input::GetMouseButtonUp(0)) m_pressOnWheel = false;
    WheelRotate(m_autoSpeed * engine::Time::deltaTime() * 10.0f, 1.0f);
  }
  if (Input::GetMouseButtonUp(0)) m_isFirst = false;
}

void SpinningWheel::Open_StopPopup() {
  engine::Ref<SpinningWheel> self(this);
  const bool opened = PopupManager::instance()->Initiate_SimplePopup(
      kStopPopup, [self]() { if (self) self->Stop_HelpDoll(); }, [self]() { if (self) self->Start_ColliderTick(); },
      ResourceManager::ATLAS::Icon, "", 0, std::string());
  if (!opened) return;
  TurnOff_Collider();
  StartCoroutine(Use_Collider2(), "Use_Collider2");
}

void SpinningWheel::Set_DollAnim(bool shown) {
  if (m_doll) m_doll->SetActive(shown);
}

void SpinningWheel::End_DollAnim() { Set_DollAnim(false); }

void SpinningWheel::Init_Speed() {
  m_isFirst = false;
  m_speed = 0.0f;
  m_isMoving = false;
}

void SpinningWheel::Play_WheelSound() {
  if (m_sound) m_sound->Play_SFXSound(kSound, true);
}

void SpinningWheel::Stop_WheelSound() {
  if (m_sound) m_sound->Pause_SFXSound();
}

void SpinningWheel::Pause_Wheel() {
  Stop_WheelSound();
  WheelStop({});
}

void SpinningWheel::TurnOff_Collider() { m_colliderOn = false; }

void SpinningWheel::Start_ColliderTick() { StartCoroutine(Use_Collider(), "Use_Collider"); }

void SpinningWheel::Stop_HelpDoll() {
  if (!m_UI) return;
  if (SpinRun::Stop(*m_UI)) m_colliderOn = true;
}

void SpinningWheel::WheelRotate(float speed, float direction) {
  engine::Transform* t = m_wheel ? m_wheel->transform() : transform();
  t->setLocalRotationZ(std::fmod(t->localRotationZ() + speed * direction, 360.0f));
}

void SpinningWheel::WheelStop(Vector3) {
  engine::Transform* t = m_wheel ? m_wheel->transform() : transform();
  float z = std::fmod(t->localRotationZ(), 360.0f);
  if (z > 180.0f) z -= 360.0f;
  if (z < -180.0f) z += 360.0f;
  // Eases back to rest over a few frames, the shorter way round.
  const float f = std::fmin(1.0f, engine::Time::deltaTime());
  t->setLocalRotationZ(z * (1.0f - f));
}

engine::Routine SpinningWheel::Use_Collider() {
  co_await engine::WaitSeconds(kKeepDelay);
  m_colliderOn = true;
}

engine::Routine SpinningWheel::Use_Collider2() {
  co_await engine::WaitSeconds(kPopupDelay);
  m_colliderOn = true;
}

}  // namespace game
