// Where the guides of the tutorials point: the screen points of the live things a step asks the player
// to tap or drag to (the first seat's coaster, the tray's first slot, the kitchen's cup, leaf and water,
// the cook button, the sink, the book button, the more button and its entries).
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class TutorialTargets {
 public:
  // A widget's centre or a world object's collider centre as the main camera sees it; none when hidden.
  static std::optional<engine::Vector3> ScreenPoint(engine::GameObject* object);
  static std::optional<engine::Vector3> TraySlot0();
  static std::optional<engine::Vector3> FirstCoaster();
  // The first tutorial's customer, where a tray drop serves him.
  static std::optional<engine::Vector3> QuestMan();
  static std::optional<engine::Vector3> Sink();
  static std::optional<engine::Vector3> BookButton();
  // The kitchen shelf's first slot holding a cup, the fresh leaves and the hot water.
  static std::optional<engine::Vector3> DisplayCup();
  static std::optional<engine::Vector3> DisplayLeaf();
  static std::optional<engine::Vector3> DisplayWater();
  // The shelf's first slot holding the item of that variable name.
  static std::optional<engine::Vector3> DisplayItem(const std::string& variableName);
  static std::optional<engine::Vector3> CookButton();
  // What object index of the first tutorial's group points at, when it points at something.
  static std::optional<engine::Vector3> Of_Start(int index);
  // What object index of a later tutorial's group rings, looked up afresh as screens open and close
  // (a slot, then its picker once open); empty for the objects that ring nothing to tap.
  using Finder = std::function<engine::GameObject*()>;
  static Finder Of_Workshop(int group, int index);
};

}  // namespace game
