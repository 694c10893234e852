// The step scripts of the tutorials that teach a workshop or feature once the player's progress calls
// for it (the special shop, doll making, the fever, roasting, catching wool, spinning, adventures, the
// special dolls' spinning, doll repair, doll accessories, closing seats), and the start scripts of all
// but the first play: what each start prepares and what each step does before its row shows.
#pragma once

namespace game {

class TutorialManager;

class TutorialScripts {
 public:
  // The running state's start script, run on the title card's tap (all but the first play's).
  static void Start(TutorialManager& tutorial);
  // The running state's actions for the step at Index; false when the step shows no row of its own.
  static bool Before_Row(TutorialManager& tutorial);
  // What a step does once its row is shown.
  static void After_Row(TutorialManager& tutorial);
};

}  // namespace game
