// One bone of a running skeleton: its local pose (changed by animations or code) and the world
// transform worked out from its parents, in the skeleton's space.
#pragma once
#include "engine/anim/SkeletonData.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

class Bone {
 public:
  Bone(const BoneData* data, Bone* parent) : data_(data), parent_(parent) { SetToSetupPose(); }

  const BoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone* parent() const { return parent_; }

  // Local pose, relative to the parent bone; code may set it (an animation overwrites only what it
  // keys), and the skeleton's next UpdateWorldTransform takes it in.
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;

  void SetToSetupPose();
  // Works out the world transform from the parent's; the skeleton calls it parent first.
  void UpdateWorldTransform(float rootScaleX, float rootScaleY, Vector2 rootOffset);

  // The 2 x 2 matrix and origin this bone's local pose is placed by: the parent's world transform,
  // or the skeleton's scale and offset for the root.
  struct Frame {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    Vector2 origin{};
  };
  Frame ParentFrame() const;

  // The world transform in the skeleton's space: a b / c d and the position.
  float a() const { return a_; }
  float b() const { return b_; }
  float c() const { return c_; }
  float d() const { return d_; }
  float worldX() const { return worldX_; }
  float worldY() const { return worldY_; }
  // Degrees.
  float worldRotationX() const;
  float worldScaleX() const;
  float worldScaleY() const;
  Vector2 GetLocalPosition() const { return {x, y}; }
  void SetLocalPosition(Vector2 p) {
    x = p.x;
    y = p.y;
  }
  // The bone's origin in the skeleton's space (worldX, worldY).
  Vector2 GetSkeletonSpacePosition() const { return {worldX_, worldY_}; }

  // The setters below work out the local pose that gives the asked-for world value under the
  // parent as it was last posed, and refresh this bone's world transform (its children follow on the
  // skeleton's next UpdateWorldTransform).
  void SetPositionSkeletonSpace(Vector2 p);
  // Degrees, as worldRotationX reads it.
  void SetWorldRotation(float degrees);
  void SetWorldScale(float worldScaleX, float worldScaleY);

  // A point in the bone's space mapped to the skeleton's space.
  Vector2 LocalToWorld(Vector2 local) const;
  // The bone's position in the scene, through the transform of the object showing the skeleton.
  Vector3 GetWorldPosition(const Transform* transform) const;

 private:
  const BoneData* data_;
  Bone* parent_;
  // What the skeleton last posed the root with, so a setter can refresh the bone on its own.
  float rootScaleX_ = 1.0f, rootScaleY_ = 1.0f;
  Vector2 rootOffset_{};
  float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f, d_ = 1.0f;
  float worldX_ = 0.0f, worldY_ = 0.0f;
};

}  // namespace engine
