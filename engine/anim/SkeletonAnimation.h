// A skeleton in the world: loads its description by name, plays animations on it every frame and
// draws it through the main camera.
#pragma once
#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class SkeletonAnimation : public Cloneable<SkeletonAnimation, WorldDrawable>, public SkeletonInstance {
 public:
  SkeletonAnimation() = default;
  // A copy keeps the settings and builds its own skeleton when it wakes.
  SkeletonAnimation(const SkeletonAnimation& o) = default;
  ~SkeletonAnimation() override;

  // Where a bone is in the world; the object's position when there is no such bone.
  Vector3 BoneWorldPosition(const std::string& boneName) const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Draw(Painter& painter, const Camera& camera) override;
};

}  // namespace engine
