/*
 * Each frame the pot is turned either by the finger or, when the screen reports automatic mode, by
 * elapsed time, and both ways go through PotRotate. A finger press on the pot during a roast opens
 * a stroke, held samples build up speed, and a sample that turns the pot also calls the screen's
 * UpdateUI. Release, leaving the pot or the end of a roast leads to PotStop, which eases the
 * picture back to zero. Showing the tea hands kind and colour to a TeaAnimation, or tints a plain
 * image.
 */
#include "game/kitchen/RoastingPot.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundResource.h"
#include "game/data/DataBaseManager.h"
#include "game/kitchen/TeaAnimation.h"
#include "game/kitchen/UI_Roasting.h"

namespace game {

using engine::Input;
using engine::Vector3;

namespace {
// A pot without a screen counts as neither roasting nor automatic, so it takes the manual path and
// merely eases back to rest.
bool Roasting(const UI_Roasting* ui) { return ui && ui->IsRoasting(); }
bool Auto(const UI_Roasting* ui) { return ui && ui->IsAuto(); }
}  // namespace

void RoastingPot::Update() {
  if (Auto(m_roastingUI))
    MoveAutoPot();
  else
    MoveManualPot();
}

Vector3 RoastingPot::FingerPoint() const {
  const engine::Vector2 p = Input::mousePosition();
  return {p.x / kPointsPerUnit, p.y / kPointsPerUnit, 0.0f};
}

Vector3 RoastingPot::PotCentre() const {
  const Vector3 p = transform()->position();
  return {p.x / kPointsPerUnit, p.y / kPointsPerUnit, 0.0f};
}

// The point is scaled back to screen points for the rectangle test. Without a RectTransform the
// answer is false, so no manual stroke can begin.
bool RoastingPot::IsInputPositionInArea(Vector3 point) const {
  auto* rt = dynamic_cast<engine::RectTransform*>(transform());
  return rt && rt->ContainsWorldPoint({point.x * kPointsPerUnit, point.y * kPointsPerUnit});
}

void RoastingPot::MoveManualPot() {
  const bool roasting = Roasting(m_roastingUI);
  const Vector3 finger = FingerPoint();
  // A press outside the pot leaves m_isFirst false, so dragging into the pot afterwards does not
  // stir; the stroke has to begin on it.
  if (Input::GetMouseButtonDown(0) && !m_isFirst) {
    m_vStartPos = m_vEndPos = finger;
    if (roasting && IsInputPositionInArea(finger)) {
      PlaySounds();
      if (m_roastingUI) m_roastingUI->TurnOffGuide();
      m_isFirst = true;
      m_isMoving = true;
    }
  } else if (roasting && m_isFirst && Input::GetMouseButton(0) && IsInputPositionInArea(finger)) {
    // The current point, not the stored relative sample, decides whether the finger is on the pot,
    // so a pot that stands away from the screen's centre stirs as well.
    m_isMoving = true;
    m_vStartPos = m_vEndPos;
    m_vEndPos = finger - PotCentre();
    const float dx = std::fabs(m_vEndPos.x - m_vStartPos.x);
    const float dy = std::fabs(m_vEndPos.y - m_vStartPos.y);
    const float dist = std::sqrt(dx * dx + dy * dy);
    // Both axes must change by more than 0.05 units, which is 5 screen points, so a purely
    // horizontal or vertical drag adds no speed.
    if (dx > kMinMove && dy > kMinMove && dist > kMinMove) {
      // Speed is in degrees per counted sample. From 0 it climbs 0.1, 0.2, 0.3, so the fourth
      // counted sample is the first to pass kTurnSpeed and turn the pot.
      m_speed = m_speed < m_maxSpeed ? m_speed + kSpeedStep : m_maxSpeed;
      if (m_speed > kTurnSpeed) {
        // The sign of the cross product gives the sense of the stir: from (1, 0) to (0, -1) it is
        // 0 * 0 - (-1) * 1 = 1, taken as clockwise.
        const bool clockwise = (m_vEndPos.x * m_vStartPos.y - m_vEndPos.y * m_vStartPos.x) > 0.0f;
        TurnTeaDirection(clockwise);
        PotRotate(m_speed, clockwise ? -1.0f : 1.0f);
        if (m_roastingUI) m_roastingUI->UpdateUI();
      }
    }
  }
  if (!IsInputPositionInArea(finger)) {
    m_isMoving = false;
    m_isFirst = false;
  }
  if (Input::GetMouseButtonUp(0)) {
    if (m_sound) m_sound->Pause_SFXSound();
    m_isFirst = false;
    m_speed = 0.0f;
    m_isMoving = false;
  } else if (m_isMoving) {
    // A finger resting on the pot keeps m_isMoving set, so the angle holds instead of easing back.
    return;
  }
  // During a roast only the stirring sound pauses here; the screen's own sound goes on until the
  // roast is over.
  if (!roasting && m_roastingUI) m_roastingUI->Pause_Sound();
  if (m_sound) m_sound->Pause_SFXSound();
  PotStop();
}

void RoastingPot::MoveAutoPot() {
  const bool roasting = Roasting(m_roastingUI);
  if (Input::GetMouseButtonDown(0) && !m_isFirst) {
    m_vStartPos = m_vEndPos = FingerPoint();
    if (roasting) {
      PlaySounds();
      m_isFirst = true;
    }
  } else if (roasting) {
    // 30 * 10 is 300 degrees a second, a full turn in 1.2 seconds at whatever frame rate.
    PotRotate(m_autoSpeed * engine::Time::deltaTime() * 10.0f, -1.0f);
  }
  if (!roasting) {
    PauseSounds();
    PotStop();
  }
}

void RoastingPot::PlaySounds() {
  if (m_sound) m_sound->Play_SFXSound("sfx_roast", true);
  if (m_roastingUI) m_roastingUI->Play_Sound("sfx_fire2", true);
}

void RoastingPot::PauseSounds() {
  if (m_sound) m_sound->Pause_SFXSound();
  if (m_roastingUI) m_roastingUI->Pause_Sound();
}

void RoastingPot::Play_Sound() {
  if (!Roasting(m_roastingUI)) return;
  PlaySounds();
  m_isFirst = true;
}

// Setting m_isFirst here too keeps a later press in automatic mode from starting the paused sounds
// again.
void RoastingPot::Stop_Sound() {
  if (!Roasting(m_roastingUI)) return;
  PauseSounds();
  m_isFirst = true;
}

engine::Transform* RoastingPot::Turned() const { return m_turn ? m_turn->transform() : transform(); }

void RoastingPot::PotRotate(float degrees, float direction) {
  engine::Transform* t = Turned();
  t->setLocalRotationZ(std::fmod(t->localRotationZ() + degrees * direction, 360.0f));
}

// Eases along the shorter way: 270 becomes -90 and rises to 0. At 60 frames a second each frame
// removes 5 percent, and the cap of 1 keeps a long frame from overshooting.
void RoastingPot::PotStop() {
  engine::Transform* turned = Turned();
  float z = std::fmod(turned->localRotationZ(), 360.0f);
  if (z > 180.0f) z -= 360.0f;
  if (z < -180.0f) z += 360.0f;
  const float t = std::fmin(1.0f, 3.0f * engine::Time::deltaTime());
  turned->setLocalRotationZ(z * (1.0f - t));
}

void RoastingPot::TurnTeaDirection(bool clockwise) {
  if (!m_tea) return;
  Vector3 s = m_tea->transform()->localScale();
  // Taking the absolute value first makes repeated calls in one direction harmless; TeaAnimation
  // reads this sign to choose its frame order.
  const float x = std::fabs(s.x);
  s.x = clockwise ? x : -x;
  m_tea->transform()->setLocalScale(s);
}

engine::Color RoastingPot::Get_Color(const std::string& tint) {
  std::string hex = !tint.empty() && tint[0] == '#' ? tint.substr(1) : tint;
  // The text is checked whole because strtol would accept a readable beginning. "8B5A2B" gives
  // 139, 90 and 43, each then divided by 255.
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return engine::Color::white();
  const long v = std::strtol(hex.c_str(), nullptr, 16);
  return engine::Color{static_cast<float>((v >> 16) & 0xFF) / 255.0f, static_cast<float>((v >> 8) & 0xFF) / 255.0f,
                       static_cast<float>(v & 0xFF) / 255.0f, 1.0f};
}

void RoastingPot::TurnOn_Tea(int rawItemCode) {
  if (!m_tea) return;
  std::string tint;
  try {
    // A failed lookup leaves the tint empty and the tea is still shown.
    tint = DataBaseManager::instance()->Get_RostingInfo(rawItemCode).m_colTint;
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("RoastingPot: no roasting row for the tea: ") + e.what());
  }
  if (!tint.empty() && tint[0] == '#') tint.erase(0, 1);
  if (auto* tea = m_tea->GetComponent<TeaAnimation>()) {
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(rawItemCode);
    // Flowers have petals of their own; every other material roasts as leaves.
    tea->Kind(info && info->m_strSubCategory == "flowertea" ? TeaAnimation::KIND::flower : TeaAnimation::KIND::tea);
    tea->ColorCode(tint);
    // Shown anew, it takes the kind and colour now set.
    m_tea->SetActive(false);
  } else if (auto* image = m_tea->GetComponent<engine::Image>()) {
    image->color = Get_Color(tint);
  }
  m_tea->SetActive(true);
}

void RoastingPot::TurnOff_Tea() {
  if (m_tea) m_tea->SetActive(false);
}

}  // namespace game
