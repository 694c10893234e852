// The opening script's stage table: what each stage shows, says and allows, by the stage index.
#pragma once

namespace game {

class Tutorial;

class TutorialStages {
 public:
  // Runs the content of one stage (stage 4 runs on into stage 5).
  static void Run(Tutorial& t, int stage);

 private:
  // Stages 8 to 20: the quest man in the hall and the tea made in the kitchen.
  static void Run_Hall(Tutorial& t, int stage);
  // Stages 21 to 32: serving, the book, the coaster and the washing.
  static void Run_Kitchen(Tutorial& t, int stage);
};

}  // namespace game
