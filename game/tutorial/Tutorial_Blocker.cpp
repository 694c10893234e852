/*
 * Lets a tap through where a hole lies and leaves other points to the image's own test.
 */
#include "game/tutorial/Tutorial_Blocker.h"

#include <cmath>

namespace game {

bool Tutorial_Blocker::Raycast(engine::Vector2 screenPoint) const {
  return !InHole(screenPoint) && engine::Image::Raycast(screenPoint);
}

bool Tutorial_Blocker::InHole(engine::Vector2 screenPoint) const {
  for (const Hole& hole : m_holes) {
    // Asked afresh on every test, so a hole can follow a moving target.
    std::optional<engine::Vector3> at = hole.at ? hole.at() : std::nullopt;
    if (at && std::abs(screenPoint.x - at->x) <= hole.size.x * 0.5f && std::abs(screenPoint.y - at->y) <= hole.size.y * 0.5f)
      return true;
  }
  return false;
}

}  // namespace game
