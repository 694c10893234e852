// One guide group of the tutorial overlay, one per tutorial: its guide objects (rings laid over what the
// player is to tap), addressed by index from the step scripts, and its guide hand.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Tutorial_GuideHand;

class Tutorial_Objects : public engine::Component {
 public:
  // Shows guide object index (nothing for an index the group lacks).
  void TurnOn_Objs(int index);
  // Shows guide object index at a world point of the screen layer.
  void TurnOn_Objs(int index, engine::Vector3 pos);
  // Shows and gives guide object index (none for an index the group lacks).
  engine::GameObject* Get_Objs(int index);
  // Hides the overlay's guide area, every guide object and the hand.
  void Clear();
  // Shows the hand gliding from one screen point to another.
  void Move_Hand(engine::Vector3 from, engine::Vector3 to);

  int m_state = 0;
  int m_index = 0;
  std::vector<engine::Ref<engine::GameObject>> m_objs;
  engine::Ref<Tutorial_GuideHand> m_movingHands;
  // The overlay's guide area, which every clearing hides.
  engine::Ref<engine::GameObject> m_guideArea;
};

}  // namespace game
