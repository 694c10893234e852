// Stands in until the tutorial subsystem is built: records the tutorials asked to start.
#pragma once
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class Tutorial;

class TutorialManager : public Singleton<TutorialManager> {
 public:
  static constexpr const char* kTypeName = "TutorialManager";

  enum class STATE { start = 0, plant = 2, dollmake = 4, buff = 5, spinning = 8, adventure = 9, spinning_help = 10, dollrepair = 11 };

  // The conditions the catalogue reports; only the values in use.
  enum class TUTO_CONDITION { CATCH_OOL = 6, HALL_EXPAND = 9 };
  // Counts the amount toward the condition and, with startNow, starts its tutorial (recorded in
  // m_conditions until the tutorials are built).
  void Check_Condition(TUTO_CONDITION condition, int amount, bool startNow);
  struct ConditionCall {
    TUTO_CONDITION condition;
    int amount;
    bool startNow;
  };
  std::vector<ConditionCall> m_conditions;

  // Starts the state's tutorial unless one runs and immediate is false; gives whether it started.
  // Every tutorial but the fever's holds the area strip still while it guides.
  bool Start_Tutorial(STATE state, bool isSpinArea, bool immediate);

  Tutorial* m_tutoUI = nullptr;
  // True while a tutorial runs.
  bool m_isTuto = false;
  // The states started, in order.
  std::vector<STATE> m_startedStates;
};

}  // namespace game
