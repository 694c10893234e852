// A skeleton in the world: loads its description by name, plays animations on it every frame and
// draws it through the main camera.
#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonPainter.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class SkeletonAnimation : public Cloneable<SkeletonAnimation, WorldDrawable> {
 public:
  SkeletonAnimation() = default;
  // A copy keeps the settings and builds its own skeleton when it wakes.
  SkeletonAnimation(const SkeletonAnimation& o);
  ~SkeletonAnimation() override;

  // content/skeletons/NAME.json
  std::string skeletonDataName;
  // Empty or "default": the data's default skin.
  std::string initialSkinName;
  // Played on track 0 when the skeleton is built, with loop.
  std::string AnimationName;
  bool loop = true;
  // 0 freezes the animation.
  float timeScale = 1.0f;
  bool unscaledTime = false;

  // Builds the skeleton and state from skeletonDataName; with overwrite, again even when built.
  // False when the description cannot be loaded.
  bool Initialize(bool overwrite = false);
  bool valid() const { return skeleton_ != nullptr; }
  // None until initialised.
  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const { return state_.get(); }
  // Plays the animation on track 0 at once, as setting the animation name does.
  void SetAnimationName(const std::string& name, bool loopIt);
  // Where a bone is in the world; the object's position when there is no such bone.
  Vector3 BoneWorldPosition(const std::string& boneName) const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Draw(Painter& painter, const Camera& camera) override;

  // Advances the animation by dt scaled seconds and poses the skeleton; Update calls it.
  void Step(float dt);

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  SkeletonPainter painter_;
  std::string triedName_;  // a name that failed to load is not tried again every frame
};

}  // namespace engine
