// Marks a line the player reads while a toast may show (a screen's best score, its step): the toast
// takes another of its places rather than sit over it.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace game {

class ToastKeepClear : public engine::Cloneable<ToastKeepClear> {
 public:
  ~ToastKeepClear() override;
  void OnEnable() override;
  void OnDisable() override;

  // The screen rectangles of the marked objects shown now.
  static std::vector<engine::Rect> ShownRects();
};

}  // namespace game
