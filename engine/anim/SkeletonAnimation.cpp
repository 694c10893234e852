#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/world/Camera.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Cloneable<SkeletonAnimation, WorldDrawable>(o),
      skeletonDataName(o.skeletonDataName),
      initialSkinName(o.initialSkinName),
      AnimationName(o.AnimationName),
      loop(o.loop),
      timeScale(o.timeScale),
      unscaledTime(o.unscaledTime) {}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::Initialize(bool overwrite) {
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

void SkeletonAnimation::SetAnimationName(const std::string& name, bool loopIt) {
  AnimationName = name;
  loop = loopIt;
  if (!state_) return;
  if (name.empty()) {
    state_->ClearTrack(0);
  } else {
    state_->SetAnimation(0, name, loopIt);
  }
}

Vector3 SkeletonAnimation::BoneWorldPosition(const std::string& boneName) const {
  if (skeleton_) {
    if (const Bone* bone = skeleton_->FindBone(boneName)) return bone->GetWorldPosition(transform());
  }
  return transform()->position();
}

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::Start() {
  if (!skeleton_ && skeletonDataName != triedName_) Initialize(false);
}

void SkeletonAnimation::Update() {
  if (!skeleton_ && skeletonDataName != triedName_) Initialize(false);
  Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SkeletonAnimation::Step(float dt) {
  if (!skeleton_ || !state_) return;
  state_->Update(dt * timeScale);
  if (!skeleton_) return;  // a handler may have rebuilt or dropped it
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::Draw(Painter& painter, const Camera& camera) {
  if (!skeleton_) return;
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  const float ppu = camera.pixelsPerUnit();
  SkeletonPainter::Placement placement;
  placement.toScreen = [t, &camera](Vector2 p) { return camera.WorldToScreenPoint(t->TransformPoint(Vector3(p))).xy(); };
  placement.pixelsPerUnit = {scale.x * ppu, scale.y * ppu};
  placement.rotation = t->rotationZ();
  painter_.Draw(painter, *skeleton_, placement);
}

}  // namespace engine
