// Position, rotation about z and scale of a game object, and its place in the object tree.
#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Component;
class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}
  virtual ~Transform() = default;
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return gameObject_; }
  // A RectTransform, the transform of a widget.
  bool isRect() const { return isRect_; }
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
  virtual void setLocalPosition(Vector3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    Changed();
  }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    Changed();
  }
  // Rotation about the z axis in degrees.
  float localRotationZ() const { return localRotationZ_; }
  void setLocalRotationZ(float degrees) {
    if (degrees == localRotationZ_) return;
    localRotationZ_ = degrees;
    Changed();
  }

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
  // The world values worked out from the parent's and the local ones, kept until this transform or
  // one above it changes.
  struct World {
    // x' = a x + b y + tx, y' = c x + d y + ty, z' = sz z + tz
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
    Vector3 Apply(Vector3 v) const { return {a * v.x + b * v.y + tx, c * v.x + d * v.y + ty, sz * v.z + tz}; }
  };
  // A local value changed: this transform's kept world values and those of everything below it go.
  void Changed();
  // The kept world values, worked out again first when they went.
  const World& world() const {
    if (stale_) Refresh();
    return world_;
  }
  // Works the kept values out again, the parent's first; a rect works out its rectangle too.
  virtual void Refresh() const;
  // The local position as Refresh takes it (a rect's from its anchors, worked out just before).
  virtual Vector3 RefreshedLocalPosition() const { return localPosition_; }
  // The object tree changed around this transform: a child came, left or moved, or this object was
  // turned on or off. A rect tells the layout; a plain transform has nothing to tell.
  virtual void TreeChanged() {}
  // A component was added to this object, is about to leave it, or was turned on or off; a rect
  // records what the component is to the layout.
  virtual void ComponentAdded(Component* /*c*/) {}
  virtual void ComponentLeaving(Component* /*c*/) {}
  virtual void ComponentSwitched(Component* /*c*/) {}

  Vector3 localPosition_{};
  bool isRect_ = false;
  mutable bool stale_ = true;

 private:
  friend class Component;
  friend class Engine;
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
  float localRotationZ_ = 0.0f;
  mutable World world_;
  mutable Vector3 lossyScale_{1.0f, 1.0f, 1.0f};
  mutable float rotationZ_ = 0.0f;
};

}  // namespace engine
