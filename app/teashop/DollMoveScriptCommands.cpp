/*
 * Adds three checks that tell where a doll is after a move: under a shelf key, in a tray slot, and
 * whether it is locked. Shelf state comes from DollShelf and the save, tray state from the live
 * Inventory. ShelfName and TrayName reduce both to the doll's name or none, so their checks are
 * plain text comparisons.
 */
#include "app/teashop/DollMoveScriptCommands.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "game/core/SaveManager.h"
#include "game/doll/DollShelf.h"
#include "game/hall/Inventory.h"
#include "game/hall/Item_InventorySlot.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// What a shelf key holds as a script names it: the doll's name, or "none".
std::string ShelfName(const std::string& key) {
  // Asked before the record is read, since the next line uses the record directly and counts on a
  // key that is not free having one.
  if (DollShelf::IsFree(key)) return "none";
  return SaveManager::instance()->Get_SaveDollInfo(key)->m_strDollName;
}

std::string TrayName(int slot) {
  Item_InventorySlot* tray = Inventory::Find()->Slot(slot);
  // Means no doll, not an empty tray: a slot filled with something that is not a doll gives none
  // too.
  if (!tray || tray->IsEmpty() || !tray->DOLL_INFO()) return "none";
  return tray->DOLL_INFO()->m_strDollName;
}

}  // namespace

void DollMoveScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();
  t.AddCheck("shelf-doll", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "shelf-doll " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const std::string found = ShelfName(a.text(0));
    if (found == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check shelf-doll KEY NAME|none");
  t.AddCheck("shelf-lock", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "shelf-lock " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    if (a.text(1) != "locked" && a.text(1) != "unlocked") a.Fail("expected locked or unlocked");
    // A free key has no lock state, so it fails for locked and unlocked alike. This also has to
    // come before the record is read below.
    if (DollShelf::IsFree(a.text(0))) return ScriptCheckResult::Fail(want, "(no doll)");
    const bool locked = SaveManager::instance()->Get_SaveDollInfo(a.text(0))->m_isLock;
    if (locked == (a.text(1) == "locked")) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, locked ? "locked" : "unlocked");
  }, "check shelf-lock KEY locked|unlocked");
  t.AddCheck("tray-doll", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "tray-doll " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    // Limits the slot to the inventory's size, so with four slots 3 is accepted and 4 is not.
    const int slot = a.Int(0, 0, Inventory::m_iInventorySize - 1);
    const std::string found = TrayName(slot);
    if (found == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check tray-doll SLOT NAME|none");
}

}  // namespace game
