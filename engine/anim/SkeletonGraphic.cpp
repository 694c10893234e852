/*
 * Shows a skeleton in canvas space: skeleton units are multiplied by 1 / scale to become local
 * pixels, which the object's transform then places. Loading, stepping and painting come from the
 * SkeletonInstance base, driven here by the component callbacks.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

SkeletonGraphic::~SkeletonGraphic() = default;

Vector3 SkeletonGraphic::BoneWorldPosition(const std::string& boneName) const {
  if (const Bone* bone = FindBone(boneName)) {
    // A found bone means the data is loaded, which pixelsPerUnit() needs. At scale 0.01, a bone at
    // x = 2 sits at local x = 200.
    const float perUnit = pixelsPerUnit();
    return transform()->TransformPoint(Vector3(bone->worldX() * perUnit, bone->worldY() * perUnit, 0.0f));
  }
  return transform()->position();
}

void SkeletonGraphic::Awake() { Initialize(false); }
void SkeletonGraphic::Start() { InitializeIfNamed(); }
void SkeletonGraphic::Update() { UpdateSkeleton(); }

void SkeletonGraphic::SetNativeSize() {
  if (!skeletonData()) return;
  if (RectTransform* rt = rectTransform()) rt->setSizeDelta(skeletonData()->size() * pixelsPerUnit());
}

void SkeletonGraphic::OnDraw(Painter& painter) {
  if (!skeletonData()) return;
  const Transform* t = transform();
  const float perUnit = pixelsPerUnit();
  DrawSkeleton(
      painter, t, [t, perUnit](Vector2 p) { return t->TransformPoint(Vector3(p * perUnit)).xy(); }, perUnit,
      drawColor());
}

}  // namespace engine
