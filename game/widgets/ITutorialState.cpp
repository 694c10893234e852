/*
 * Keeps one shared callback that says whether a tutorial runs. It is called afresh on every query,
 * so the answer is not cached.
 */
#include "game/widgets/ITutorialState.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

ITutorialState& Registered() {
  static ITutorialState state;
  return state;
}

}  // namespace

void ITutorialState::Set(ITutorialState state) { Registered() = std::move(state); }

bool ITutorialState::Running() {
  if (const auto& running = Registered().running) return running();
  HookLog::Missing("ITutorialState");
  return false;
}

}  // namespace game
