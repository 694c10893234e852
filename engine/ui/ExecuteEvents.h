// Sends one kind of pointer event to an object's handlers, or finds who up the parents handles it.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class ExecuteEvents {
 public:
  // Whether an active, enabled component of the object implements the handler.
  template <class Handler>
  static bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components()) {
      if (c->isActiveAndEnabled() && ComponentType::Cast<Handler>(c.get())) return true;
    }
    return false;
  }

  // The nearest object from go up through its parents that handles the event.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
      if (CanHandle<Handler>(g)) return g;
    }
    return nullptr;
  }

  // Calls fn on every handler of the object; answers whether any was there. A failing handler is
  // logged and the others still run.
  template <class Handler, class F>
  static bool Execute(GameObject* go, F&& fn) {
    if (!go) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components()) {
      if (ComponentType::Cast<Handler>(c.get())) targets.emplace_back(c.get());
    }
    bool any = false;
    for (auto& ref : targets) {
      Component* c = ref.get();
      if (!c || !c->isActiveAndEnabled()) continue;
      any = true;
      Engine::Guard(c, "pointer event", [&] { fn(*ComponentType::Cast<Handler>(c)); });
    }
    return any;
  }

  // Sends to the nearest handler up the parents; answers the object that took it.
  template <class Handler, class F>
  static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
    GameObject* target = GetEventHandler<Handler>(go);
    if (target) Execute<Handler>(target, fn);
    return target;
  }
};

}  // namespace engine
