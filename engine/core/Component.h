// Base of every behaviour attached to a game object: the lifecycle callbacks and the routine helpers.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class Collider2D;
struct RoutineHandle;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  // Turning a component off or on calls OnDisable or OnEnable when its object is active.
  void setEnabled(bool value);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Destroy was called on it; it goes at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Starts a routine owned by this component: it runs now until its first wait.
  RoutineHandle StartCoroutine(Routine routine, std::string name = {});
  void StopCoroutine(const std::string& name);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  // Calls fn after the given scaled seconds, unless this component is destroyed first.
  void Invoke(std::function<void()> fn, float seconds, std::string name = {});
  // Calls fn after the given scaled seconds, then every repeat seconds.
  void InvokeRepeating(std::function<void()> fn, float seconds, float repeat, std::string name = {});
  void CancelInvoke(const std::string& name = {});
  bool IsInvoking(const std::string& name = {}) const;

  // Copy of this component for Instantiate; components that cannot be copied answer none.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // After a copy, points references into the copied tree at their copies.
  virtual void RemapReferences(const CloneMap& /*map*/) {}

  // Lifecycle, in the order the engine calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Pointer events on this object's 3D collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}
  // Contacts between 2D colliders where one is a trigger.
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class ComponentType;
  GameObject* gameObject_ = nullptr;
  uint32_t typeSlot_ = 0;  // the exact type's number once attached; 0 before
  // This component's place in the engine's list of each per-frame phase it takes part in; -1 when
  // it is in none (not started, off, or its type does nothing in that phase).
  int32_t phaseSlot_[3] = {-1, -1, -1};
  int32_t startSlot_ = -1;  // its place in the engine's queue of components waiting for Start
  uint64_t serial_ = 0;     // the order components were attached in
  uint8_t callbacks_ = 0;  // the per-frame callbacks its type overrides
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyPending_ = false;
};

// Gives a component a copy for Instantiate through its copy constructor.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
}  // namespace engine
