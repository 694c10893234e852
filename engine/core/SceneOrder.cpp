/*
 * Builds an object's sort key by climbing from its transform to the root, noting the index at each
 * level, then adding the root's and the scene's index and reversing the lot.
 */
#include "engine/core/SceneOrder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// The third child of the second root in the active scene gives {0, 1, 2}. Its parent's key {0, 1}
// is a prefix of that, so the parent sorts first.
std::optional<std::vector<size_t>> SceneOrder::Place(const GameObject* object) {
  Engine* engine = Engine::TryGet();
  if (!engine || !object) return std::nullopt;
  std::vector<size_t> place;
  const Transform* t = object->transform();
  for (; t->parent(); t = t->parent()) {
    const auto& siblings = t->parent()->children();
    place.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
  }
  const GameObject* root = t->gameObject();
  Scene* scene = root->scene();
  const std::vector<Scene*> loaded = engine->scenes().loaded();
  auto sceneAt = std::find(loaded.begin(), loaded.end(), scene);
  if (!scene || sceneAt == loaded.end()) return std::nullopt;
  const auto& roots = scene->roots();
  auto rootAt = std::find(roots.begin(), roots.end(), root);
  if (rootAt == roots.end()) return std::nullopt;
  place.push_back(static_cast<size_t>(rootAt - roots.begin()));
  place.push_back(static_cast<size_t>(sceneAt - loaded.begin()));
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace engine
