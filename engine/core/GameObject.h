// A named thing in a scene: a transform, components, an active flag, a tag.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject : public Object {
 public:
  // Makes an object in the active scene, under parent when one is given. A rect object carries a
  // RectTransform, as every widget needs.
  static GameObject* Create(std::string name, Transform* parent = nullptr, bool rect = false);
  static GameObject* Create(std::string name, GameObject* parent, bool rect = false) {
    return Create(std::move(name), parent ? parent->transform() : nullptr, rect);
  }
  // Deep copy of an object and its children, with every component that can be copied.
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                 bool worldPositionStays = false);
  // Marks the object (and its children) for destruction at the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Destroys at once; for tear-down and tests.
  static void DestroyImmediate(GameObject* object);
  // Keeps a root object alive across scene changes.
  static void DontDestroyOnLoad(GameObject* object);
  // The first active object with this name, or a path "A/B/C" from a root.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  GameObject(std::string name, bool rect);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  // A tag change can change which camera is the main one.
  void setTag(std::string t);
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  Transform* transform() const { return transform_.get(); }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  // Kept as objects are turned on and off and moved, so asking costs no walk up the parents.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Turning an object on runs Awake and OnEnable down its tree, parent first; off runs OnDisable
  // and stops the routines of everything that goes inactive.
  void SetActive(bool value);
  bool destroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Calls fn with each component of type T in order, without making a list; fn answers false to stop.
  template <class T, class F>
  void VisitComponents(F&& fn) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The component a layout must have on the child at path: a missing child or component throws
  // (see Transform::Require), so the engine's guard logs it instead of a crash.
  template <class T>
  T* RequireComponentIn(std::string_view path) const;

 private:
  friend class Component;
  friend class Engine;
  friend class Scene;
  friend class Transform;
  void AttachComponent(std::unique_ptr<Component> c);
  static uint32_t NoteType(const std::type_info& type, uint8_t callbacks);
  // Works activeInHierarchy out again from the parent, and for the children when it changed.
  void RefreshActiveInHierarchy();
  // Runs the activation steps on this subtree after it became active in the hierarchy.
  void Activate();
  void Deactivate();
  template <class T>
  T* ThisAsOwnTransform() const;
  // Moves this subtree's ownership to another scene.
  void MoveToScene(Scene* target);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  size_t orderIndex_ = 0;  // place in the engine's walk order, as of its last rebuild
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  size_t sceneIndex_ = 0;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  // Once per type: which per-frame phases its components take part in.
  static const uint32_t slot = NoteType(typeid(T), ComponentType::CallbacksOf<T>());
  (void)slot;
  AttachComponent(std::move(c));
  return raw;
}

template <class T>
T* GameObject::ThisAsOwnTransform() const {
  if constexpr (std::is_base_of_v<Transform, T>) {
    return dynamic_cast<T*>(transform_.get());
  } else {
    return nullptr;
  }
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_base_of_v<Transform, T>) {
    return ThisAsOwnTransform<T>();
  } else {
    for (const auto& c : components_) {
      if (c->destroyPending_) continue;
      if (auto* t = ComponentType::Cast<T>(c.get())) return t;
    }
    return nullptr;
  }
}

template <class T>
T* GameObject::RequireComponentIn(std::string_view path) const {
  GameObject* child = transform_->Require(path).gameObject();
  if (T* c = child->GetComponent<T>()) return c;
  throw std::runtime_error("child '" + std::string(path) + "' under '" + name_ + "' lacks the component asked for");
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->destroyPending_) continue;
    if (auto* t = ComponentType::Cast<T>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T, class F>
void GameObject::VisitComponents(F&& fn) const {
  for (const auto& c : components_) {
    if (c->destroyPending_) continue;
    if (auto* t = ComponentType::Cast<T>(c.get())) {
      if (!fn(t)) return;
    }
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children()) {
    if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children()) {
    for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_.get(); t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (auto* found = go->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
