// Position, rotation about z and scale of a game object, and its place in the object tree.
#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}
  virtual ~Transform() = default;
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return gameObject_; }
  Transform* parent() const { return parent_; }
  // Moves this object under a new parent (none for the scene root). With worldPositionStays the
  // object keeps where it is in the world; otherwise it keeps its local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // The direct child with this name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  // The same for a child the layout must have: a missing one throws "no child 'Text' under
  // 'Popup'", which the engine's guard logs with the failing callback.
  Transform& Require(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;

  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void setLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s) { localScale_ = s; }
  // Rotation about the z axis in degrees.
  float localRotationZ() const { return localRotationZ_; }
  void setLocalRotationZ(float degrees) { localRotationZ_ = degrees; }

  Vector3 position() const;
  void setPosition(Vector3 p);
  Vector3 lossyScale() const;
  float rotationZ() const;
  // Maps a point from this object's space to the world and back.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 delta) { setPosition(position() + delta); }
  // Copies the local values (and for a rect, its anchors and size) from another transform.
  virtual void CopyLocalFrom(const Transform& other);

 protected:
  Vector3 localPosition_{};

 private:
  friend class Engine;
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
  float localRotationZ_ = 0.0f;
};

}  // namespace engine
