// The first tutorial's own working: its start script (the water on the tray, the first tea's
// materials), its step script, the kitchen watch, the guides that follow the gliding view, and the
// hooks through which the hall, the kitchen and the book move it on.
#pragma once
#include <optional>

#include "engine/math/Vector3.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

class TutorialFirstPlay {
 public:
  static void Start();
  static void Play_Script_Start(TutorialManager& t, const TutorialManager::TutorialDataData& row);
  // Each frame while the first tutorial runs.
  static void Update(TutorialManager& t);
  // After a skip: the tray and the kitchen's board as a new game has them.
  static void Reset_Kitchen();

  static void Clear_Hand_start(TutorialManager& t);
  static void Serve_Menu_2(TutorialManager& t);
  static void After_Drink(TutorialManager& t);
  static void Get_Dirty(TutorialManager& t);
  static void Take_Dirty_toKitchen(TutorialManager& t);
  static void GotoKitchen(TutorialManager& t);
  static void After_Wash(TutorialManager& t);
  static void OnClick_Cooking(TutorialManager& t);
  static void GoBack_Hall(TutorialManager& t);
  // The book button: on the step that asks for it, opens the book on its tea tab and goes on (true);
  // on any other the book opens as it would outside the tutorial, and the step waits (false).
  static bool OnClick_Note(TutorialManager& t);

 private:
  static void Kitchen_Watch(TutorialManager& t);
  static void Prepare_FirstTea();
  static void Follow_Targets(TutorialManager& t);
  // Turns on object index of the first tutorial's group over what it points at.
  static void Start_Obj(TutorialManager& t, int index);
  // The hand from the tray's first slot to a screen point.
  static void Hand_TrayTo(TutorialManager& t, std::optional<engine::Vector3> to);
};

}  // namespace game
