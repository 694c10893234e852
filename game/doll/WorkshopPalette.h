// The doll workshop's colours, shared by its screens so they read as one room.
#pragma once
#include "engine/math/Color.h"

namespace game {

struct WorkshopPalette {
  static constexpr engine::Color kPaper{1.0f, 0.97f, 0.92f, 1.0f};
  static constexpr engine::Color kInk{0.33f, 0.22f, 0.15f, 1.0f};
  static constexpr engine::Color kButton{0.96f, 0.84f, 0.80f, 1.0f};
};

}  // namespace game
