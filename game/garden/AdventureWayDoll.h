// The doll on its way on the page of a running adventure: a set doll runs with its species' running
// animation and its accessories; any other doll stands as its record draws it.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

class AdventureWayDoll : public engine::Component {
 public:
  // The two views over the page's banner, both hidden.
  static AdventureWayDoll* Layout(engine::GameObject* parent);

  // The doll saved under the away key on its way; nothing shown for a key without a doll.
  void Show(const std::string& dollKey);
  // Both views hidden (no adventure runs on the page).
  void Hide();
  // "run" and the species of a set doll's item ("Doll_21" runs "run21").
  static std::string Get_AnimName(const std::string& setVariableName);
  // Where the set-doll view stands for the animation played: a "_1" stride stands higher and further back.
  static engine::Vector2 DollPos(const std::string& animation);

  engine::Ref<engine::GameObject> m_setDoll;
  engine::Ref<engine::GameObject> m_plainDoll;
};

}  // namespace game
