/*
 * Holds the game flow used until one is registered: requests are logged and dropped, and the two
 * questions get fixed answers.
 */
#include "game/core/IGameFlow.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoGameFlow : public IGameFlow {
 public:
  void StartFirstTutorial(GameManager&) override { HookLog::Missing("IGameFlow"); }
  void ForceFirstTutorial(GameManager&) override { HookLog::Missing("IGameFlow"); }
  void OpenHall() override { HookLog::Missing("IGameFlow"); }
  void PauseHall() override { HookLog::Missing("IGameFlow"); }
  // True means no screen claims the back key, so the caller isn't held up.
  bool ScreensClosed() override {
    HookLog::Missing("IGameFlow");
    return true;
  }
  bool FoldTopMenu() override {
    HookLog::Missing("IGameFlow");
    return false;
  }
};

}  // namespace

IGameFlow& IGameFlow::Get() {
  static NoGameFlow none;
  return HookSlot<IGameFlow>::Or(none);
}

}  // namespace game
