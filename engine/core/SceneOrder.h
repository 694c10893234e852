// Where an object stands in the depth-first order of the loaded scenes, the order the engine walks.
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class GameObject;

class SceneOrder {
 public:
  // The object's place as indices from its scene down to itself; compared lexicographically, two
  // places give the walk's order. None when its scene is not loaded.
  static std::optional<std::vector<size_t>> Place(const GameObject* object);
};

}  // namespace engine
