/*
 * Places a skeleton in the scene by forwarding the object's lifecycle calls to the skeleton code
 * it inherits and giving that code a mapping to the screen.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace engine {

SkeletonAnimation::~SkeletonAnimation() = default;

Vector3 SkeletonAnimation::BoneWorldPosition(const std::string& boneName) const {
  if (const Bone* bone = FindBone(boneName)) return bone->GetWorldPosition(transform());
  return transform()->position();
}

void SkeletonAnimation::Awake() { Initialize(false); }
void SkeletonAnimation::Start() { InitializeIfNamed(); }
void SkeletonAnimation::Update() { UpdateSkeleton(); }

void SkeletonAnimation::Draw(Painter& painter, const Camera& camera) {
  const Transform* t = transform();
  DrawSkeleton(
      painter, t,
      [t, &camera](Vector2 p) { return camera.WorldToScreenPoint(t->TransformPoint(Vector3(p))).xy(); },
      camera.pixelsPerUnit());
}

}  // namespace engine
