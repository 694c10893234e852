// The game's flow across the features: the first tutorial after the title and terms, the first
// hall's opening, and the screens that keep the back key before the quit popup may open.
#pragma once
#include "engine/core/Routine.h"
#include "game/core/IGameFlow.h"

namespace game {

class GameFlow : public IGameFlow {
 public:
  void StartFirstTutorial(GameManager& host) override;
  void ForceFirstTutorial(GameManager& host) override;
  void OpenHall() override;
  void PauseHall() override;
  bool ScreensClosed() override;
  bool FoldTopMenu() override;

 private:
  // Waits for the end of the frame (and the signed terms and the view in the hall), then starts the
  // first tutorial: the scene's opening script when it carries one, else the tutorial manager's.
  static engine::Routine TutoStart();
};

}  // namespace game
