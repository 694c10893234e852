// One placed cell of a recycled list: its view and the data index it shows.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

namespace game {

struct ScrollRectCell {
  engine::Ref<engine::GameObject> Item;
  int Index = 0;
  // The view's rectangle; none once the view is gone.
  engine::RectTransform* Rect() const;
};

}  // namespace game
