/*
 * Keeps the pushed popups in a stack, newest last, and the number of the frame whose back key
 * press was taken. Close_Top drops hidden entries before it picks one, so a press is not spent on
 * a popup nobody sees. Taking a press needs no reset, as the next frame has another number.
 */
#include "game/popup/PopupBackKey.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

namespace {

// A popup under a hidden parent counts as hidden, and one waiting for destruction as gone.
bool Showing(const engine::GameObject* popup) { return popup && !popup->destroyPending() && popup->activeInHierarchy(); }

}  // namespace

bool PopupBackKey::BackKeyUp() const {
  return engine::Input::GetBackKeyUp() && m_takenFrame != engine::Time::frameCount();
}

void PopupBackKey::Take_BackKey() { m_takenFrame = engine::Time::frameCount(); }

void PopupBackKey::Push_Popup(engine::GameObject* popup, Close_Func close) {
  if (!popup) return;
  Prune();
  // The old entry goes with its close function, and the new one replaces it: pushing A, B, A
  // leaves B, A.
  std::erase_if(m_popups, [popup](const Entry& e) { return e.popup.get() == popup; });
  m_popups.push_back({popup, std::move(close)});
}

bool PopupBackKey::AnyOpen() const {
  // Tests each entry instead of pruning, since a const method cannot change the list.
  return std::any_of(m_popups.begin(), m_popups.end(), [](const Entry& e) { return Showing(e.popup.get()); });
}

bool PopupBackKey::Close_Top() {
  Prune();
  if (m_popups.empty()) return false;
  // Copied and popped before close runs, because close may push or close popups and so change the
  // list under a reference.
  Entry top = m_popups.back();
  m_popups.pop_back();
  if (top.close) {
    top.close();
  } else if (engine::GameObject* popup = top.popup.get()) {
    popup->SetActive(false);
  }
  return true;
}

void PopupBackKey::Prune() {
  std::erase_if(m_popups, [](const Entry& e) { return !Showing(e.popup.get()); });
}

}  // namespace game
