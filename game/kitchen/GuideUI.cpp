/*
 * Leads a finger picture round a circle to show the player the turning gesture. Update drives it:
 * Advance moves the finger, ArriveTimer ends a lap, and after m_maxCount laps the guide hides
 * until ReStartTimer shows it again. Set_PlayerMove hides it without starting that timer, until
 * Set_Enabled or OnEnable clears the mark.
 */
#include "game/kitchen/GuideUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/widgets/GuideHandPicture.h"

namespace game {

using engine::Vector3;

GuideUI* GuideUI::Layout(engine::GameObject* parent, float side) {
  using engine::UiBuilder;
  engine::RectTransform* holder = UiBuilder::CreateRect(parent, "Guide", {side, side});
  auto* guide = holder->gameObject()->AddComponent<GuideUI>();
  engine::GameObject* shown = UiBuilder::CreateRect(holder->gameObject(), "GuideUI", {side, side})->gameObject();
  engine::RectTransform* centre = UiBuilder::CreateRect(shown, "Center", {1.0f, 1.0f});
  engine::Image* finger = UiBuilder::CreateImage(shown, "Finger", engine::Color{1.0f, 0.93f, 0.8f, 0.95f}, {70.0f, 70.0f});
  finger->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(finger), {1.0f, 0.5f});
  GuideHandPicture::Dress(finger);
  engine::RectTransform* end = UiBuilder::CreateRect(shown, "EndPos", {1.0f, 1.0f});
  guide->m_guideUI = shown;
  guide->m_center = centre->gameObject();
  guide->m_fingerObj = finger->gameObject();
  guide->m_endPos = end->gameObject();
  return guide;
}

void GuideUI::OnEnable() {
  // The radius is half the holder's height, so the holder needs its size before it is enabled.
  if (auto* rt = dynamic_cast<engine::RectTransform*>(transform())) m_radius = rt->sizeDelta().y * 0.5f;
  float theta = 0.0f;
  if (m_center && m_fingerObj) {
    const Vector3 a{m_radius, 0.0f, 0.0f};
    const Vector3 b = m_fingerObj->transform()->position() - m_center->transform()->position();
    const float lengths = a.magnitude() * b.magnitude();
    // A zero radius or a finger on the centre would divide by zero; theta then stays 0. The clamp
    // keeps rounding from pushing the cosine outside the range of acos. A finger straight to the
    // right gives theta 0 and a start of 270, one straight above gives 90 and 180.
    if (lengths >= 1e-15f) {
      const float cosine = std::fmax(-1.0f, std::fmin(1.0f, (a.x * b.x + a.y * b.y + a.z * b.z) / lengths));
      theta = std::acos(cosine) * 180.0f / 3.14159265f;
    }
  }
  // The laps start from 270 - theta taken as radians, as the guide has always done.
  m_startAngle = m_angle = 270.0f - theta;
  m_canMove = true;
  m_isPlayerMoving = false;
  m_isGuiding = true;
  m_isCounting = false;
}

void GuideUI::Set_Enabled() {
  if (m_guideUI) m_guideUI->SetActive(true);
  m_count = 0;
  m_isGuiding = true;
  m_canMove = true;
  m_isPlayerMoving = false;
}

void GuideUI::Set_Disabled() {
  m_isGuiding = false;
  m_canMove = false;
  // The finger goes back to the start before hiding, so the next showing does not begin where the
  // last one broke off.
  m_angle = m_startAngle;
  Place_Finger();
  if (m_guideUI) m_guideUI->SetActive(false);
}

void GuideUI::Set_PlayerMove() {
  m_isPlayerMoving = true;
  Set_Disabled();
}

void GuideUI::Update() {
  if (!m_isPlayerMoving) {
    if (m_isGuiding)
      Advance();
    else if (!m_isCounting)
      ReStartTimer();
  }
  // Also catches the frame in which Advance has just ended the last lap, and repeats while the
  // guide is off, which keeps it hidden.
  if (!m_isGuiding || m_isPlayerMoving) Set_Disabled();
}

void GuideUI::Advance() {
  if (m_count >= m_maxCount) {
    m_isGuiding = false;
    m_angle = m_startAngle;
    return;
  }
  if (!m_canMove) return;
  m_angle += m_speed * engine::Time::deltaTime();
  Place_Finger();
  if (m_fingerObj && m_endPos) {
    const Vector3 d = m_fingerObj->transform()->position() - m_endPos->transform()->position();
    // Each axis is tested by itself, so the finger arrives inside a box around the end, not a
    // circle.
    if (std::fabs(d.x) < kArriveDistance && std::fabs(d.y) < kArriveDistance && std::fabs(d.z) < kArriveDistance) ArriveTimer();
  }
}

void GuideUI::Place_Finger() {
  if (!m_fingerObj || !m_center) return;
  const Vector3 c = m_center->transform()->position();
  // Subtracting the sine makes a growing angle run clockwise when y points up.
  m_fingerObj->transform()->setPosition({c.x + m_radius * std::cos(m_angle), c.y - m_radius * std::sin(m_angle), transform()->position().z});
}

void GuideUI::ArriveTimer() {
  // Stops Advance during the hold; otherwise the finger, still near the end, would start a new
  // timer every frame and count one lap many times.
  m_canMove = false;
  Invoke([this]() {
    m_angle = m_startAngle;
    m_canMove = true;
    ++m_count;
  }, kArriveHold, "ArriveTimer");
}

void GuideUI::ReStartTimer() {
  // Keeps Update from starting another timer on each frame of the wait. It is cleared after
  // Set_Enabled, once the guide is running again.
  m_isCounting = true;
  Invoke([this]() {
    Set_Enabled();
    m_isCounting = false;
  }, kRestartWait, "ReStartTimer");
}

}  // namespace game
