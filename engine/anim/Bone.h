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

  // Local pose, relative to the parent bone.
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;

  void SetToSetupPose();
  // Works out the world transform from the parent's; the skeleton calls it parent first.
  void UpdateWorldTransform(float rootScaleX, float rootScaleY, Vector2 rootOffset);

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
  // A point in the bone's space mapped to the skeleton's space.
  Vector2 LocalToWorld(Vector2 local) const;
  // The bone's position in the scene, through the transform of the object showing the skeleton.
  Vector3 GetWorldPosition(const Transform* transform) const;

 private:
  const BoneData* data_;
  Bone* parent_;
  float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f, d_ = 1.0f;
  float worldX_ = 0.0f, worldY_ = 0.0f;
};

}  // namespace engine
