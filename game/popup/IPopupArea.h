// How the how-to-play menu moves the view: the hall's area strip shows the area a walkthrough needs.
#pragma once

namespace game {

class IPopupArea {
 public:
  // The areas a walkthrough starts in.
  enum class Area { TeaHarvest, DollCreate, DollSpinning };

  virtual ~IPopupArea() = default;
  virtual void Change_Area(Area area) = 0;

  static void Set(IPopupArea* hook);
  static IPopupArea& Get();
};

}  // namespace game
