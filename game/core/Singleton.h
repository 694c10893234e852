// Base of the game's managers: one instance per manager type in the loaded scene, found or made on
// first use through instance().
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace game {

// The plain class name a manager goes by in the scene and in the log. Each manager declares
// `static constexpr const char* kTypeName = "JsonManager";`; specialise this for a type that cannot.
template <class T>
struct SingletonName {
  static constexpr const char* value = T::kTypeName;
};

template <class T>
class Singleton : public engine::Component {
 public:
  Singleton() { made_.push_back(this); }
  Singleton(const Singleton& other) : engine::Component(other) { made_.push_back(this); }
  Singleton& operator=(const Singleton&) = delete;
  ~Singleton() override { std::erase(made_, this); }

  // The manager of the loaded scene: the stored one while it lives, else the first active one,
  // else one added to the object named after the type (made when missing). Adding runs its Awake,
  // so a manager made here is ready when this returns.
  static T* instance();

 private:
  // Watches its object, so a manager destroyed with its scene reads as missing.
  inline static engine::Ref<T> instance_;
  // Every manager of this type that exists, so a miss looks at these few instead of walking the scene.
  inline static std::vector<Singleton*> made_;
};

template <class T>
T* Singleton<T>::instance() {
  if (T* live = instance_.get()) return live;
  const std::string typeName = SingletonName<T>::value;

  std::vector<T*> found;
  for (Singleton* made : made_) {
    const engine::GameObject* go = made->gameObject();
    if (!go || go->destroyPending() || !go->activeInHierarchy() || made->destroyPending()) continue;
    found.push_back(static_cast<T*>(made));
  }
  if (found.size() > 1) {
    // The first in the scene's walk, as a search of the scene would have found it.
    engine::Engine& engine = engine::Engine::Get();
    std::stable_sort(found.begin(), found.end(), [&engine](const T* a, const T* b) { return engine.ComesBefore(a, b); });
  }
  if (!found.empty()) {
    instance_ = found.front();
    if (found.size() > 1) engine::Log::Error("There is more than one " + typeName + " in the scene.");
    return found.front();
  }

  engine::GameObject* host = engine::GameObject::Find(typeName);
  if (host && host->destroyPending()) host = nullptr;
  if (!host) host = engine::GameObject::Create(typeName);
  T* made = host->AddComponent<T>();
  instance_ = made;
  return made;
}

}  // namespace game
