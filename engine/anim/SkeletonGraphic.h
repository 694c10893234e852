// A skeleton shown inside the UI as a widget: the skeleton's root sits at the rect's pivot and one
// pixel of the description is one canvas pixel.
#pragma once
#include <string>

#include "engine/anim/SkeletonInstance.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Cloneable<SkeletonGraphic, Graphic>, public SkeletonInstance {
 public:
  SkeletonGraphic() = default;
  // A copy keeps the settings and builds its own skeleton when it wakes.
  SkeletonGraphic(const SkeletonGraphic& o) = default;
  ~SkeletonGraphic() override;

  // A bone's position in canvas space; the object's position when there is no such bone.
  Vector3 BoneWorldPosition(const std::string& boneName) const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDraw(Painter& painter) override;
  // The rect takes the description's size.
  void SetNativeSize() override;

 private:
  // Canvas pixels per skeleton unit.
  float pixelsPerUnit() const { return 1.0f / skeletonData()->scale(); }
};

}  // namespace engine
