// What the game manager asks of the features above it: the first tutorial, the first hall's opening,
// and whether any feature's screen keeps the back key.
#pragma once
#include "game/core/HookSlot.h"

namespace game {

class GameManager;

class IGameFlow {
 public:
  virtual ~IGameFlow() = default;
  // Skips the first tutorial when the save says it was played, else starts it on host at the end of
  // the frame.
  virtual void StartFirstTutorial(GameManager& host) = 0;
  // Starts the first tutorial on host whatever the save says.
  virtual void ForceFirstTutorial(GameManager& host) = 0;
  // Lets the backdrop close popups again and opens the first hall; PauseHall closes it.
  virtual void OpenHall() = 0;
  virtual void PauseHall() = 0;
  // Whether every feature screen that keeps the back key for itself is closed (some close
  // themselves here and keep the key).
  virtual bool ScreensClosed() = 0;
  // Folds the open top menu away; false when it was not open.
  virtual bool FoldTopMenu() = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(IGameFlow* impl) { HookSlot<IGameFlow>::Set(impl); }
  // The registered one, else a neutral one: no tutorial, no hall, no screen open.
  static IGameFlow& Get();
};

}  // namespace game
