// The skeleton a component shows: builds it from its description by name, plays animations on it
// and keeps its pose current. The world and UI skeleton components take it as a base, so its settings
// read as their own; each adds only how it is drawn and where its bones are.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonPainter.h"

namespace engine {

class Painter;
class Transform;

class SkeletonInstance {
 public:
  SkeletonInstance() = default;
  // A copy keeps the settings and builds its own skeleton when it wakes.
  SkeletonInstance(const SkeletonInstance& o);
  SkeletonInstance& operator=(const SkeletonInstance&) = delete;
  virtual ~SkeletonInstance();

  // content/skeletons/NAME.json; to swap the skeleton at run time, set it and Initialize(true).
  std::string skeletonDataName;
  // Empty or "default": the data's default skin.
  std::string initialSkinName;
  // Played on track 0 when the skeleton is built.
  std::string AnimationName;
  bool loop = true;
  // 0 freezes the animation.
  float timeScale = 1.0f;
  // UI animations usually keep moving while the game is paused.
  bool unscaledTime = false;

  // Builds the skeleton and state from skeletonDataName; with overwrite, again even when built.
  // False when the description cannot be loaded.
  bool Initialize(bool overwrite = false);
  bool valid() const { return skeleton_ != nullptr; }
  // None until initialised.
  Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const { return state_.get(); }
  const SkeletonData* skeletonData() const { return data_.get(); }
  // Plays the animation on track 0 at once, as setting the animation name does; an empty name clears it.
  void SetAnimationName(const std::string& name, bool loopIt);
  // Shows a skin built in code (a copy is kept) on this skeleton only; false before initialising.
  bool SetSkin(const Skin& skin);
  // Advances the animation by dt scaled seconds and poses the skeleton; Update calls it.
  void Step(float dt);

 protected:
  // Builds the skeleton on first need when the name was set after waking; a name that failed once
  // is not tried again every frame.
  void InitializeIfNamed();
  // What the component's Update does: build if needed, then step by this frame's time.
  void UpdateSkeleton();
  // A bone by name; none without a skeleton or such a bone.
  const Bone* FindBone(const std::string& boneName) const;
  // Draws with the skeleton's space mapped by toScreen; unitsToPixels is the screen pixels one
  // skeleton unit spans before the object's scale.
  void DrawSkeleton(Painter& painter, const Transform* t, std::function<Vector2(Vector2)> toScreen,
                    float unitsToPixels, Color tint = Color::white());

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  SkeletonPainter painter_;
  std::string triedName_;
};

}  // namespace engine
