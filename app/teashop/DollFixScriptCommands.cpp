/*
 * Adds commands that set a saved doll's hit points and bring up the ad cat, and checks that read
 * both back. The doll side works purely on the save through SaveManager, while the cat side
 * reaches into the workshop area through Workshop and Cat. Commands throw a ScriptFailure when the
 * game or their target is absent; the checks return a failed result instead.
 */
#include "app/teashop/DollFixScriptCommands.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/SaveManager.h"
#include "game/doll/ADCat.h"
#include "game/doll/Area_Doll.h"
#include "game/hall/AreaManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Null when the area registered for doll making is absent or of another class, so callers must
// test the result.
Area_Doll* Workshop() {
  return dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
}

// Shelf has to run before m_cat is read, because the cat comes into being with the room. The check
// on the cat therefore also builds the room.
ADCat* Cat() {
  Area_Doll* workshop = Workshop();
  if (workshop) workshop->Shelf();  // builds the room, the cat among it
  return workshop && workshop->m_cat ? workshop->m_cat->GetComponent<ADCat>() : nullptr;
}

}  // namespace

void DollFixScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();
  t.AddCommand("dollfix", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    if (!r.running()) throw engine::ScriptFailure("dollfix: the game is not running");
    if (a.text(0) != "wear") a.Fail("expected wear");
    SaveManager* save = SaveManager::instance();
    std::shared_ptr<SaveManager::SaveDollInfo> doll = save->Get_SaveDollInfo(a.text(1));
    if (!doll) throw engine::ScriptFailure("dollfix wear: no doll under " + a.text(1));
    // Saves the doll again under its own key with just the hit points replaced; name, parts,
    // threads, lock and accessories are passed back from the record just read.
    save->Save_DollInfo(a.text(1), doll->m_strDollName, doll->m_iPartsCodes, doll->m_iThreadCodes, a.Int(2, 0, 100),
                        doll->m_isLock, &doll->m_decoCodes);
  }, "dollfix wear KEY HP");
  t.AddCommand("cat", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (!r.running()) throw engine::ScriptFailure("cat: the game is not running");
    if (a.text(0) != "show") a.Fail("expected show");
    ADCat* cat = Cat();
    if (!cat) throw engine::ScriptFailure("cat show: the scene has no ad cat");
    // Switched off first so that a cat already showing goes through a new activation; turning on
    // an active object would change nothing.
    cat->gameObject()->SetActive(false);
    cat->gameObject()->SetActive(true);
  }, "cat show");
  t.AddCheck("shelf-hp", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "shelf-hp " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(a.text(0));
    if (!doll) return ScriptCheckResult::Fail(want, "(no doll)");
    // Compared as text, so 50 matches 50 but 050 does not.
    if (std::to_string(doll->m_hp) == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, std::to_string(doll->m_hp));
  }, "check shelf-hp KEY HP");
  t.AddCheck("cat", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "cat " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    ADCat* cat = Cat();
    if (!cat) return ScriptCheckResult::Fail(want, "(no ad cat)");
    // A heart has no amount and is written as heart 1; an Amount of 250 gives dollar 250.
    const std::string found = std::string(cat->IsHeart() ? "heart " : "dollar ") + std::to_string(cat->IsHeart() ? 1 : cat->Amount());
    if (found == a.text(0) + " " + a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check cat heart|dollar AMOUNT");
}

}  // namespace game
