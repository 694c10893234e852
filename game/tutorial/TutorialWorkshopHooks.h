// The hooks through which the doll workshop and the spinning wheel move their tutorials on: each acts
// only while its tutorial runs and its next step lies in the hook's window, so a screen may call it on
// every action.
#pragma once

namespace game {

class TutorialManager;

class TutorialWorkshopHooks {
 public:
  // Doll making.
  static void OnClick_DollCreate(TutorialManager& t);
  static void OnClick_DollPaperFirst(TutorialManager& t);
  static void Clear_DollPaper(TutorialManager& t);
  static void Guide_Thread(TutorialManager& t);
  static void Clear_Thread(TutorialManager& t);
  static void Click_Slots(TutorialManager& t);
  static void Clear_Cotton(TutorialManager& t);
  static void OnClick_Create(TutorialManager& t);
  static void OnClick_Doll(TutorialManager& t);
  static void OnClick_Lock(TutorialManager& t);
  // Points object 4 of the doll-making group at recipe slot number slot and turns on object on.
  static void Point_Slot(TutorialManager& t, int slot, int on);
  // Spinning.
  static void Select_Ool(TutorialManager& t);
  static void Select_Thread(TutorialManager& t);
  static void Take_Reward(TutorialManager& t, int itemCode);
  static void Select_AllThread(TutorialManager& t);
  static void Select_Doll(TutorialManager& t);
};

}  // namespace game
