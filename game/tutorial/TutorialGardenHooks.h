// The hooks through which the garden's sign board, pots and lamp move the garden tutorial on: each acts
// only while that tutorial runs and its next step lies in the hook's window.
#pragma once

namespace game {

class TutorialManager;

class TutorialGardenHooks {
 public:
  static bool OnClick_Sign(TutorialManager& t);
  static void After_Sign(TutorialManager& t);
  static bool OnClick_Sign_Play(TutorialManager& t);
  static bool OnClick_Sign_Fast(TutorialManager& t);
  static bool OnClick_Sign_Fast2(TutorialManager& t);
  static void OnClick_Plus(TutorialManager& t);
  static void Clear_Plant(TutorialManager& t);
  static void OnClick_Care(TutorialManager& t);
  static void OnClick_Buff(TutorialManager& t);
  static void OnClick_TimeBuff(TutorialManager& t);
  static void OnClick_Suppliment(TutorialManager& t);

 private:
  // A sign-board tap inside the window of garden steps [from, to] shows the next step.
  static bool SignStep(TutorialManager& t, const char* hook, int from, int to, bool continueOn);
  // The lamp's choice closes as the item is used, and the step moves on.
  static void LampStep(TutorialManager& t);
};

}  // namespace game
