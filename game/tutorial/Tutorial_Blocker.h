// A screen-wide cover of the opening script that takes every tap but those on the holes it leaves over
// what the player is to touch; a tap on the cover says what to do instead.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

namespace game {

class Tutorial_Blocker : public engine::Cloneable<Tutorial_Blocker, engine::Image> {
 public:
  // A hole of that size round a screen point, while the point is known.
  struct Hole {
    std::function<std::optional<engine::Vector3>()> at;
    engine::Vector2 size;
  };

  // Inside a hole the pointer reaches what lies below.
  bool Raycast(engine::Vector2 screenPoint) const override;
  // Whether the point falls in a hole now.
  bool InHole(engine::Vector2 screenPoint) const;

  std::vector<Hole> m_holes;
};

}  // namespace game
