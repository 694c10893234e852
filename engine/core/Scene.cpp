/*
 * Holds the owning list of a scene's game objects and, apart from it, the ordered list of its
 * roots. Adopt and Release pass ownership in and out, while AddRoot and RemoveRoot change just the
 * order list, so whoever moves an object must keep both in step.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() {
  roots_.clear();
  // Children before parents, so no transform outlives the list that points at it.
  while (!objects_.empty()) objects_.pop_back();
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  object->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(object));
}

// Fills the gap with the last object, so removal takes constant time but reorders objects_.
// Releasing index 1 of 4 moves the object at 3 into slot 1 and rewrites its sceneIndex_. An object
// not held here gives null.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  size_t i = object->sceneIndex_;
  if (i >= objects_.size() || objects_[i].get() != object) return nullptr;
  std::unique_ptr<GameObject> out = std::move(objects_[i]);
  if (i + 1 != objects_.size()) {
    objects_[i] = std::move(objects_.back());
    objects_[i]->sceneIndex_ = i;
  }
  objects_.pop_back();
  out->scene_ = nullptr;
  return out;
}

void Scene::AddRoot(GameObject* object, int index) {
  if (index < 0 || index >= static_cast<int>(roots_.size())) {
    roots_.push_back(object);
  } else {
    roots_.insert(roots_.begin() + index, object);
  }
}

void Scene::RemoveRoot(GameObject* object) {
  auto it = std::find(roots_.begin(), roots_.end(), object);
  if (it != roots_.end()) roots_.erase(it);
}

namespace {
void Walk(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform()->children()) Walk(child->gameObject(), out);
}
}  // namespace

void Scene::CollectInOrder(std::vector<GameObject*>& out) const {
  for (GameObject* root : roots_) Walk(root, out);
}

}  // namespace engine
