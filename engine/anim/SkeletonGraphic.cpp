#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& o)
    : Cloneable<SkeletonGraphic, Graphic>(o),
      skeletonDataName(o.skeletonDataName),
      initialSkinName(o.initialSkinName),
      AnimationName(o.AnimationName),
      loop(o.loop),
      timeScale(o.timeScale),
      unscaledTime(o.unscaledTime) {}

SkeletonGraphic::~SkeletonGraphic() = default;

bool SkeletonGraphic::Initialize(bool overwrite) {
  if (skeleton_ && !overwrite) return true;
  state_.reset();
  skeleton_.reset();
  data_.reset();
  triedName_ = skeletonDataName;
  if (skeletonDataName.empty()) return false;
  data_ = SkeletonData::Load(skeletonDataName);
  if (!data_) return false;
  skeleton_ = std::make_unique<Skeleton>(data_);
  if (!initialSkinName.empty() && initialSkinName != "default" && !skeleton_->SetSkin(initialSkinName)) {
    Log::Warning("Skeleton: " + skeletonDataName + " has no skin " + initialSkinName);
  }
  skeleton_->SetSlotsToSetupPose();
  state_ = std::make_unique<AnimationState>(data_);
  if (!AnimationName.empty()) state_->SetAnimation(0, AnimationName, loop);
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
  return true;
}

void SkeletonGraphic::SetAnimationName(const std::string& name, bool loopIt) {
  AnimationName = name;
  loop = loopIt;
  if (!state_) return;
  if (name.empty()) {
    state_->ClearTrack(0);
  } else {
    state_->SetAnimation(0, name, loopIt);
  }
}

Vector3 SkeletonGraphic::BoneWorldPosition(const std::string& boneName) const {
  if (skeleton_) {
    if (const Bone* bone = skeleton_->FindBone(boneName)) {
      const float perUnit = 1.0f / data_->scale();
      return transform()->TransformPoint(Vector3(bone->worldX() * perUnit, bone->worldY() * perUnit, 0.0f));
    }
  }
  return transform()->position();
}

void SkeletonGraphic::Awake() { Initialize(false); }

void SkeletonGraphic::Start() {
  if (!skeleton_ && skeletonDataName != triedName_) Initialize(false);
}

void SkeletonGraphic::Update() {
  if (!skeleton_ && skeletonDataName != triedName_) Initialize(false);
  Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SkeletonGraphic::Step(float dt) {
  if (!skeleton_ || !state_) return;
  state_->Update(dt * timeScale);
  if (!skeleton_) return;
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonGraphic::SetNativeSize() {
  if (!data_) return;
  if (RectTransform* rt = rectTransform()) rt->setSizeDelta(data_->size() / data_->scale());
}

void SkeletonGraphic::OnDraw(Painter& painter) {
  if (!skeleton_ || !data_) return;
  const Transform* t = transform();
  const float perUnit = 1.0f / data_->scale();
  const Vector3 scale = t->lossyScale();
  SkeletonPainter::Placement placement;
  placement.toScreen = [t, perUnit](Vector2 p) { return t->TransformPoint(Vector3(p * perUnit)).xy(); };
  placement.pixelsPerUnit = {scale.x * perUnit, scale.y * perUnit};
  placement.rotation = t->rotationZ();
  placement.tint = drawColor();
  painter_.Draw(painter, *skeleton_, placement);
}

}  // namespace engine
