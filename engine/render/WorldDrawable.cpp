/*
 * Enabling puts a drawable on one process-wide roster and disabling takes it off.
 */
#include "engine/render/WorldDrawable.h"

#include "engine/core/EnabledRoster.h"

namespace engine {

namespace {
EnabledRoster<WorldDrawable>& Roster() {
  static EnabledRoster<WorldDrawable> roster;
  return roster;
}
}  // namespace

// Destruction without a prior OnDisable must not leave a dangling pointer on the roster.
WorldDrawable::~WorldDrawable() { Roster().Remove(this); }
void WorldDrawable::OnEnable() { Roster().Add(this); }
void WorldDrawable::OnDisable() { Roster().Remove(this); }

const std::vector<WorldDrawable*>& WorldDrawable::EnabledInSceneOrder() { return Roster().InSceneOrder(); }

}  // namespace engine
