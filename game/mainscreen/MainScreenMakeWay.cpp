#include "game/mainscreen/MainScreenMakeWay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

bool Meets(const MainScreenMakeWay::Floater& f, const std::vector<engine::Rect>& frames) {
  auto meets = [&](engine::GameObject* box) {
    if (!box || !box->activeInHierarchy()) return false;
    const auto* rect = box->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    const engine::Rect r = rect->worldRect();
    return std::any_of(frames.begin(), frames.end(), [&](const engine::Rect& frame) { return frame.Overlaps(r); });
  };
  if (f.boxes.empty()) return meets(f.shown.get());
  return std::any_of(f.boxes.begin(), f.boxes.end(), [&](const engine::Ref<engine::GameObject>& b) { return meets(b.get()); });
}

}  // namespace

void MainScreenMakeWay::Update(const std::vector<engine::Rect>& frames) {
  for (Floater& f : m_floaters) {
    if (!f.shown) continue;
    if (frames.empty()) {
      // The popup closed: the widget comes back only if its own logic still wants it.
      if (f.stepped) {
        f.stepped = false;
        if (f.restore) f.restore();
      }
      continue;
    }
    // Checked every frame, so a widget its own logic shows while the popup is open steps aside too.
    if (f.shown->activeSelf() && Meets(f, frames)) {
      f.shown->SetActive(false);
      f.stepped = true;
    }
  }
}

bool MainScreenMakeWay::HoldsAside(const engine::GameObject* shown) const {
  return std::any_of(m_floaters.begin(), m_floaters.end(), [&](const Floater& f) { return f.stepped && f.shown == shown; });
}

}  // namespace game
