// Stand-in until the tutorials are built; then rewritten: the manager that starts and counts the tutorials.
// Until then: a tutorial asked to start is recorded and counts as played; the hooks the game calls are recorded.
#pragma once
#include <set>

#include "game/core/Singleton.h"

namespace game {

class Tutorial;

class TutorialManager : public Singleton<TutorialManager> {
 public:
  static constexpr const char* kTypeName = "TutorialManager";

  enum class STATE { start = 0, plant = 2, penguin = 3, dollmake = 4, buff = 5, spinning = 8, adventure = 9, spinning_help = 10, dollrepair = 11, seatclose = 13 };

  // The conditions the catalogue reports; only the values in use.
  enum class TUTO_CONDITION {
    CUSTOMER_COME = 0, FRESH_TEA = 1, SELL_ANY_TEA = 2, FIRST_BUFF = 3, CLEAR_HARVEST = 4, MAKE_DOLL = 5,
    CATCH_OOL = 6, MAKE_FIRST_DREAM = 7, MAKE_FIRST_REPAIR = 8, HALL_EXPAND = 9,
  };
  // Counts the amount toward the condition and, with startNow, starts its tutorial; recorded as
  // "condition amount startNow" until the tutorials are built.
  void Check_Condition(TUTO_CONDITION condition, int amount, bool startNow);

  // Starts the state's tutorial unless one runs and immediate is false; gives whether it started.
  // Until the tutorials are built it only records the state (its number).
  bool Start_Tutorial(STATE state, bool isSpinArea, bool immediate);

  // Destroys the guide objects of a state's tutorial; recorded (the state's number) until the tutorials
  // are built. filled in by the special shop work
  void Destroy_Objects(STATE state);
  // Hooks of the first tutorial after a cup went down the sink and after a dirty cup was paid for;
  // recorded until the tutorials are built.
  void After_Wash();
  // Hooks of the shop tutorial: the more menu opened and its shop button tapped; recorded until
  // the tutorials are built. filled in by the tutorial work
  void OnClick_Menu();
  void OnClick_Shop();
  void Take_Dirty_toKitchen();
  // The running tutorial's step.
  int m_index = 0;

  Tutorial* m_tutoUI = nullptr;
  // True while the tutorial of that state has not been played (not in m_playedStates).
  bool Can_Start_Tuto(STATE state) const { return m_playedStates.count(state) == 0; }
  // For plant: true while the harvest feature is not open. False for the other states.
  bool Check_TutoCondition_withData(STATE state) const;
  // The first tutorial's step for coming back to the hall; recorded until the tutorials are built.
  void GoBack_Hall();
  // Hooks of the sign-board tutorial, recorded until the tutorials are built. OnClick_Sign answers
  // whether the tutorial's sign step takes the closing tap (m_isSignStep, which tests set).
  bool OnClick_Sign();
  void OnClick_Sign_Play();
  void OnClick_Sign_Fast();
  void OnClick_Sign_Fast2();
  void After_Sign();
  bool m_isSignStep = false;
  // Hooks of the garden tutorial (the picker's "+", the lamp, the two buffs, the first seed planted),
  // recorded until the tutorials are built.
  void OnClick_Plus();
  void OnClick_Buff();
  void OnClick_TimeBuff();
  void OnClick_Suppliment();
  // filled in by the tutorial work
  void OnClick_Buy();
  void Clear_Plant();
  // The tutorials played; a tutorial asked to start counts as played at once (nothing to play yet).
  std::set<STATE> m_playedStates;
  // True while a tutorial runs.
  bool m_isTuto = false;
};

}  // namespace game
