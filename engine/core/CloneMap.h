// What Instantiate copied: originals to copies, so copied components can point into the copied tree.
#pragma once
#include <type_traits>
#include <unordered_map>

namespace engine {

class Component;
class GameObject;
class Transform;

struct CloneMap {
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;

  // The copy of an object or component inside the copied tree; outside it, the original itself.
  GameObject* Map(GameObject* original) const {
    auto it = objects.find(original);
    return it == objects.end() ? original : it->second;
  }
  template <class T>
  T* Map(T* original) const
    requires(!std::is_same_v<T, GameObject> && !std::is_base_of_v<Transform, T>)
  {
    auto it = components.find(original);
    return it == components.end() ? original : static_cast<T*>(it->second);
  }
  Transform* MapTransform(Transform* original) const;
};

}  // namespace engine
