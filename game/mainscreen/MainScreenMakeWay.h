// Keeps the main screen's floating widgets out from under a scene's own popup (the hall's bill, the
// title's today's menu): each one whose box meets the open popup's frame steps aside until it closes.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class MainScreenMakeWay {
 public:
  // A widget that steps aside: hidden by hiding `shown`, measured by the boxes of `boxes` (its own
  // when empty), brought back by `restore` (its own show logic, which knows whether it is still due).
  struct Floater {
    engine::Ref<engine::GameObject> shown;
    std::vector<engine::Ref<engine::GameObject>> boxes;
    std::function<void()> restore;
    bool stepped = false;
  };

  void Add(Floater floater) { m_floaters.push_back(std::move(floater)); }
  // Once a frame: `frames` are the frames of the scene popups open now (none when a screen stands over
  // them, which shows the widgets itself).
  void Update(const std::vector<engine::Rect>& frames);
  // Whether the widget is held aside now (so a screen closing above does not bring it back).
  bool HoldsAside(const engine::GameObject* shown) const;

 private:
  std::vector<Floater> m_floaters;
};

}  // namespace game
