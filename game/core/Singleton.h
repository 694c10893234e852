// Base of the game's managers: one instance per manager type in the loaded scene, found or made on
// first use through instance().
#pragma once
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
  // The manager of the loaded scene: the stored one while it lives, else the first active one,
  // else one added to the object named after the type (made when missing). Adding runs its Awake,
  // so a manager made here is ready when this returns.
  static T* instance();

 private:
  // Watches its object, so a manager destroyed with its scene reads as missing.
  inline static engine::Ref<T> instance_;
};

template <class T>
T* Singleton<T>::instance() {
  if (T* live = instance_.get()) return live;
  const std::string typeName = SingletonName<T>::value;

  std::vector<T*> found;
  for (engine::GameObject* go : engine::Engine::Get().ObjectsInOrder()) {
    if (go->destroyPending() || !go->activeInHierarchy()) continue;
    for (T* t : go->GetComponents<T>()) found.push_back(t);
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
