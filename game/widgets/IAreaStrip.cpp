/*
 * Keeps one registered strip for the whole program and forwards Give_Back to its callback.
 */
#include "game/widgets/IAreaStrip.h"

#include "game/widgets/MissingHook.h"

namespace game {

namespace {

// Built on first use, so registering works however early it happens.
IAreaStrip& Registered() {
  static IAreaStrip strip;
  return strip;
}

}  // namespace

void IAreaStrip::Set(IAreaStrip strip) { Registered() = std::move(strip); }

void IAreaStrip::Give_Back() {
  if (const auto& giveBack = Registered().giveBack) giveBack();
  else MissingHook::Tell("IAreaStrip");
}

}  // namespace game
