/*
 * Ties a skeleton and its animation state to a shared description. Initialize builds both and
 * poses them once; after that each UpdateSkeleton advances the state, applies it to the skeleton
 * and recomputes the world transforms. DrawSkeleton passes the current pose to the painter
 * together with the object's placement.
 */
#include "engine/anim/SkeletonInstance.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// triedName_ stays empty in the copy, so InitializeIfNamed still builds a skeleton for it.
SkeletonInstance::SkeletonInstance(const SkeletonInstance& o)
    : skeletonDataName(o.skeletonDataName),
      initialSkinName(o.initialSkinName),
      AnimationName(o.AnimationName),
      loop(o.loop),
      timeScale(o.timeScale),
      unscaledTime(o.unscaledTime) {}

SkeletonInstance::~SkeletonInstance() = default;

bool SkeletonInstance::Initialize(bool overwrite) {
  if (skeleton_ && !overwrite) return true;
  // Slots and track entries point into the description, so their owners go before this reference
  // to it.
  state_.reset();
  skeleton_.reset();
  data_.reset();
  // Recorded before loading, so that a name that fails counts as tried too.
  triedName_ = skeletonDataName;
  if (skeletonDataName.empty()) return false;
  data_ = SkeletonData::Load(skeletonDataName);
  if (!data_) return false;
  skeleton_ = std::make_unique<Skeleton>(data_);
  // An unknown skin only logs a warning; the build goes on.
  if (!initialSkinName.empty() && initialSkinName != "default" && !skeleton_->SetSkin(initialSkinName)) {
    Log::Warning("Skeleton: " + skeletonDataName + " has no skin " + initialSkinName);
  }
  // Follows the skin choice because slots find their attachments through the skin.
  skeleton_->SetSlotsToSetupPose();
  state_ = std::make_unique<AnimationState>(data_);
  if (!AnimationName.empty()) state_->SetAnimation(0, AnimationName, loop);
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
  return true;
}

void SkeletonInstance::SetAnimationName(const std::string& name, bool loopIt) {
  AnimationName = name;
  loop = loopIt;
  if (!state_) return;
  if (name.empty()) {
    state_->ClearTrack(0);
  } else {
    state_->SetAnimation(0, name, loopIt);
  }
}

bool SkeletonInstance::SetSkin(const Skin& skin) {
  if (!skeleton_) return false;
  skeleton_->SetSkin(skin);
  // Makes the slots look their attachments up again in the new skin; Apply then puts the
  // animation's current choices back on top.
  skeleton_->SetSlotsToSetupPose();
  if (state_) state_->Apply(*skeleton_);
  return true;
}

void SkeletonInstance::Step(float dt) {
  if (!skeleton_ || !state_) return;
  state_->Update(dt * timeScale);
  if (!skeleton_) return;  // a handler may have rebuilt or dropped it
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonInstance::InitializeIfNamed() {
  // Once a skeleton exists, a changed name has no effect here; swapping needs Initialize(true).
  if (!skeleton_ && skeletonDataName != triedName_) Initialize(false);
}

void SkeletonInstance::UpdateSkeleton() {
  InitializeIfNamed();
  Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

const Bone* SkeletonInstance::FindBone(const std::string& boneName) const {
  return skeleton_ ? skeleton_->FindBone(boneName) : nullptr;
}

void SkeletonInstance::DrawSkeleton(Painter& painter, const Transform* t, std::function<Vector2(Vector2)> toScreen,
                                    float unitsToPixels, Color tint) {
  if (!skeleton_) return;
  const Vector3 scale = t->lossyScale();
  SkeletonPainter::Placement placement;
  placement.toScreen = std::move(toScreen);
  // The signs are kept, since the painter reads flips from them: an x scale of -2 at 100 pixels
  // per unit gives -200.
  placement.pixelsPerUnit = {scale.x * unitsToPixels, scale.y * unitsToPixels};
  placement.rotation = t->rotationZ();
  placement.tint = tint;
  painter_.Draw(painter, *skeleton_, placement);
}

}  // namespace engine
