/*
 * Shows a slot's want as an icon or a countdown and passes taps to a replaceable callback. Both
 * Initialize forms and Rest_Set run the start-up step first if needed, so they may be called
 * before the engine's own Start. The times they store feed the fill and text, which Update then
 * refreshes from the slot while the timer is active.
 */
#include "game/garden/UI_IconWant.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garden/Harvest_Slot.h"

namespace game {

void UI_IconWant::RemapReferences(const engine::CloneMap& map) {
  m_imgIcon = map.Map(m_imgIcon.get());
  m_textTime = map.Map(m_textTime.get());
  m_imgTimer = map.Map(m_imgTimer.get());
  AddIconPos = map.Map(AddIconPos.get());
  OriginPos = map.Map(OriginPos.get());
  m_harvestSlot = map.Map(m_harvestSlot.get());
}

void UI_IconWant::Start() {
  m_vOriginPos = OriginPos ? OriginPos->transform()->localPosition() : transform()->localPosition();
  // Start can run twice, once through EnsureStarted and once by the engine, so the listener is
  // added on the first run alone. It reads m_funcClick at the tap, so a callback set later still
  // works.
  if (!m_isInit) {
    if (auto* button = GetComponent<engine::Button>()) {
      button->onClick.AddListener([this] {
        if (m_funcClick) m_funcClick();
      });
    }
  }
  m_isInit = true;
}

void UI_IconWant::EnsureStarted() {
  if (!m_isInit) Start();
}

void UI_IconWant::Initialize(float _fFullTime, float _fLastTime, bool _isTimerActive) {
  EnsureStarted();
  transform()->setLocalPosition(m_vOriginPos);
  m_isTimerActive = _isTimerActive;
  if (m_imgTimer) m_imgTimer->gameObject()->SetActive(_isTimerActive);
  if (m_imgIcon) m_imgIcon->gameObject()->SetActive(false);
  if (m_textTime) m_textTime->gameObject()->SetActive(true);
  // A full time of 0 hides the radial timer even when the caller asked for it, since no fill can
  // be derived.
  if (_fFullTime == 0.0f && m_imgTimer) m_imgTimer->gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  m_fFullTime = _fFullTime;
  m_fLastTime = _fLastTime;
  Set_TimerImage();
}

void UI_IconWant::Initialize(const std::string& _strIconName, float _fFullTime, float _fLastTime,
                             ResourceManager::ATLAS _eAtlas, bool _isTimerActive) {
  // Must come first, because the timer form hides the icon and shows the time text, which the
  // lines below reverse.
  Initialize(_fFullTime, _fLastTime, _isTimerActive);
  if (m_textTime) m_textTime->gameObject()->SetActive(false);
  if (!m_imgIcon) return;
  m_imgIcon->gameObject()->SetActive(true);
  m_imgIcon->sprite = ResourceManager::instance()->Get_Sprite(_eAtlas, _strIconName);
  m_imgIcon->SetNativeSize();
}

void UI_IconWant::Rest_Set(float _fFullTime, float _fLastTime, bool _isTimerActive) {
  Initialize(_fFullTime, _fLastTime, _isTimerActive);
  // Comes after Initialize, which puts the bubble back at its home position.
  if (AddIconPos) transform()->setPosition(AddIconPos->transform()->position());
}

void UI_IconWant::Rest_Restore() {
  EnsureStarted();
  transform()->setLocalPosition(m_vOriginPos);
}

void UI_IconWant::isTimerOn(bool on) {
  m_isTimerActive = on;
  if (m_imgTimer) m_imgTimer->gameObject()->SetActive(on);
}

void UI_IconWant::OnClick() {
  if (m_funcClick) m_funcClick();
}

void UI_IconWant::Update() {
  if (!m_isTimerActive) return;
  // With a slot attached, its countdown replaces the bubble's own copy each frame; without one,
  // the time changes through Refresh or a new Initialize.
  if (m_harvestSlot) m_fLastTime = m_harvestSlot->m_fLastTime;
  Set_TimerImage();
  if (m_fLastTime < 0.0f) isTimerOn(false);
}

void UI_IconWant::Set_TimerImage() {
  if (m_fFullTime == 0.0f) return;
  // The fill grows as time runs out: 60 full with 15 left gives 45 / 60 = 0.75.
  if (m_imgTimer) m_imgTimer->fillAmount = (m_fFullTime - m_fLastTime) / m_fFullTime;
  if (m_textTime) m_textTime->text = m_fLastTime > 0.0f ? TimerText(m_fLastTime) : "";
}

std::string UI_IconWant::TimerText(float seconds) {
  int minutes = static_cast<int>(std::floor(seconds / 60.0f));
  int rest = static_cast<int>(std::floor(seconds - static_cast<float>(minutes) * 60.0f)) + 1;
  // The added second can reach 60 and must carry: 59.5 gives 0 minutes and 60, shown as "1:00".
  if (rest >= 60) {
    rest -= 60;
    ++minutes;
  }
  return std::to_string(minutes) + (rest > 9 ? ":" : ":0") + std::to_string(rest);
}

}  // namespace game
