// Prefabs as builder functions registered by name: each makes its object tree under a parent.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

class Prefabs {
 public:
  using Builder = std::function<GameObject*(Transform* parent)>;

  // A second registration under one name replaces the first.
  static void Register(std::string name, Builder builder);
  // Builds the prefab under parent; none and a log line when no prefab has that name.
  static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
  static bool IsRegistered(std::string_view name);
};

}  // namespace engine
