// A skeleton shown inside the UI as a widget: the skeleton's root sits at the rect's pivot and one
// pixel of the description is one canvas pixel.
#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonPainter.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Cloneable<SkeletonGraphic, Graphic> {
 public:
  SkeletonGraphic() = default;
  // A copy keeps the settings and builds its own skeleton when it wakes.
  SkeletonGraphic(const SkeletonGraphic& o);
  ~SkeletonGraphic() override;

  std::string skeletonDataName;
  std::string initialSkinName;
  // Played on track 0 when the skeleton is built, with loop.
  std::string AnimationName;
  bool loop = true;
  // 0 freezes the animation.
  float timeScale = 1.0f;
  // UI animations usually keep moving while the game is paused.
  bool unscaledTime = false;

  bool Initialize(bool overwrite = false);
  bool valid() const { return skeleton_ != nullptr; }
  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const { return state_.get(); }
  void SetAnimationName(const std::string& name, bool loopIt);
  // A bone's position in canvas space.
  Vector3 BoneWorldPosition(const std::string& boneName) const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDraw(Painter& painter) override;
  // The rect takes the description's size.
  void SetNativeSize() override;

  void Step(float dt);

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  SkeletonPainter painter_;
  std::string triedName_;
};

}  // namespace engine
