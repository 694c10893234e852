/*
 * Keeps a shared roster of the enabled marks and turns it into screen rectangles on request.
 */
#include "game/popup/ToastKeepClear.h"

#include "engine/core/EnabledRoster.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
engine::EnabledRoster<ToastKeepClear>& Roster() {
  // Built on first use, so it exists whenever the first mark is enabled.
  static engine::EnabledRoster<ToastKeepClear> roster;
  return roster;
}
}  // namespace

// Removes the mark here too, so the roster keeps no pointer to a destroyed one.
ToastKeepClear::~ToastKeepClear() { Roster().Remove(this); }
void ToastKeepClear::OnEnable() { Roster().Add(this); }
void ToastKeepClear::OnDisable() { Roster().Remove(this); }

std::vector<engine::Rect> ToastKeepClear::ShownRects() {
  std::vector<engine::Rect> rects;
  for (ToastKeepClear* mark : Roster().InSceneOrder()) {
    engine::GameObject* go = mark->gameObject();
    if (!go->activeInHierarchy() || go->destroyPending()) continue;
    if (const auto* rect = engine::RectTransform::Of(go->transform())) rects.push_back(rect->worldRect());
  }
  return rects;
}

}  // namespace game
