/*
 * Registers one check that finds the area strip among the scene's live objects and compares the
 * name of its current area with the script's word.
 */
#include "app/teashop/InputScriptCommands.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "game/hall/AreaManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// The strip the running scene already has; none when the scene has no areas, so a check makes none.
AreaManager* LiveAreas(ScenarioRunner& r) {
  if (!r.running()) return nullptr;
  for (engine::GameObject* go : r.engine().ObjectsInOrder()) {
    // A strip that is being destroyed or is switched off anywhere up its hierarchy does not count,
    // so the search goes on to the next object.
    if (go->destroyPending() || !go->activeInHierarchy()) continue;
    if (AreaManager* areas = go->GetComponent<AreaManager>()) return areas;
  }
  return nullptr;
}

}  // namespace

void InputScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCheck("area", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    // Null stands for a stopped game as well as for a scene with no strip, so both give the same
    // failure text.
    AreaManager* areas = LiveAreas(r);
    if (!areas) return ScriptCheckResult::Fail("area " + a.text(0), "(no area strip in the scene)");
    const std::string found = AreaManager::Name(areas->CurrentArea());
    if (found == a.text(0)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail("area " + a.text(0), found);
  }, "check area AREA_NAME");
}

}  // namespace game
