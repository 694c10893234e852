// Lays out the opening script's screen layer over the real screens: the host, the continue catcher, the
// skip button, the speech-bubble template and the fixed chat boxes, the tutorial sign board, the blockers
// round each awaited target, the pointers and hands, and the swipe hint.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class Tutorial;
class Tuto_HallCustomer;

class TutorialLayout {
 public:
  // Over the main screen and the tray, under the money panel, the book, the cut-scenes and the popups.
  static constexpr int kSortingOrder = 31;

  // Builds the script's object under the screen registry, hidden: start-up shows it when the first play
  // is due.
  static Tutorial* Build(engine::GameObject* registry);
  // Hands the hall's scripted customer (built with the areas, after the registry) to the script.
  static void Attach_QuestMan(Tutorial* tutorial, Tuto_HallCustomer* questMan);
};

}  // namespace game
