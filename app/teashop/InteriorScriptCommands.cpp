/*
 * Opens the interior shop or sets the season for a script, and checks what stands in the halls, in
 * the edit mode and in the save. Checks on placed items first turn the variable name into an item
 * code, then look that code up in InteriorManager's two lists, or in the saved records. Positions
 * from the halls and from the save go through one shared comparison, so both follow the same
 * tolerance and the same "none" rule. Each check tests that the game is running before it touches
 * a manager, and reports a stopped game as a failed result.
 */
#include "app/teashop/InteriorScriptCommands.h"

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/Transform.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/hall/AreaManager.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/Item_Interior.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Turns word i into an item code. It relies on Fail not returning, since info is dereferenced
// right after it, so an unknown name is a script error and not a failed check.
int CodeOf(const ScriptArgs& a, size_t i) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(a.text(i));
  if (!info) a.Fail("an item's variable name");
  return info->m_iItemCode;
}

// Looks through the owned items first and the ones being installed second, and returns the first
// active match. With several copies of an item, the position, tint and lock checks therefore see
// just that one. An item whose object is switched off counts as not placed.
Item_Interior* Placed(int code) {
  InteriorManager* manager = InteriorManager::instance();
  for (const std::vector<Item_Interior*>* list : {&manager->m_list_Interior_Own, &manager->m_list_Interior_Installing})
    for (Item_Interior* item : *list)
      if (item->ITEM_CODE() == code && item->gameObject()->activeSelf()) return item;
  return nullptr;
}

// Fixed notation with three decimals keeps failure texts uniform: 1.5 and -2 give "1.500 -2.000".
std::string Place(float x, float y) {
  std::ostringstream out;
  out.precision(3);
  out << std::fixed << x << " " << y;
  return out.str();
}

// "NAME X Y" or "NAME none" against what was found there.
ScriptCheckResult AtPlace(const std::string& name, const ScriptArgs& a, bool found, float x, float y) {
  const bool none = a.size() == 2 && a.text(1) == "none";
  const std::string want = name + " " + a.text(0) + " " + (none ? "none" : a.text(1) + " " + a.text(2));
  // With "none" the coordinates serve only the failure text, which tells where the unwanted item
  // is.
  if (none) return found ? ScriptCheckResult::Fail(want, Place(x, y)) : ScriptCheckResult::Pass();
  if (a.size() != 3) a.Fail("X Y or none");
  if (!found) return ScriptCheckResult::Fail(want, "(not placed)");
  // Each axis is compared on its own: for a wanted X of 1.25, 1.255 passes and 1.27 fails, however
  // well Y fits.
  if (std::fabs(x - a.Number(1)) <= 0.01 && std::fabs(y - a.Number(2)) <= 0.01) return ScriptCheckResult::Pass();
  return ScriptCheckResult::Fail(want, Place(x, y));
}

}  // namespace

void InteriorScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("interior", [](ScenarioRunner&, const ScriptArgs& a) {
    a.Expect(1, 2);
    if (a.text(0) == "season" && a.size() == 2) {
      // A fixture: the running season as the interior shops read it from the season pass.
      SeasonPassManager::instance()->m_currentSeasonCode = a.text(1);
      return;
    }
    // "season" without a code also ends up here and is refused, because the branch above needs
    // both words.
    if (a.text(0) != "open" || a.size() != 1) a.Fail("open, or season CODE");
    StoreManager::instance()->Open_Shop(ItemManager::SHOP_TYPE::interior);
  }, "interior open|season CODE");
  runner.commands().AddCheck("interior-mode", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (!r.running()) return ScriptCheckResult::Fail("interior-mode " + a.text(0), "(the game is not running)");
    const bool on = InteriorManager::instance()->MODE();
    if (on == a.Flag(0)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail("interior-mode " + a.text(0), on ? "on" : "off");
  }, "check interior-mode on|off");
  runner.commands().AddCheck("interior-pan", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "interior-pan " + a.text(0);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    InteriorManager* manager = InteriorManager::instance();
    // The pan is the strip's present x less the x it started from, so it does not depend on where
    // the strip was laid out. A start of 2.0 and a present x of -8.8 give -10.8.
    const float pan = AreaManager::instance()->transform()->position().x - manager->m_vStartOriginPos.x;
    if (std::fabs(pan - a.Number(0)) <= 0.05) return ScriptCheckResult::Pass();
    // Place writes two numbers, so the text is cut at the first space: "-10.800 0.000" becomes
    // "-10.800".
    return ScriptCheckResult::Fail(want, Place(pan, 0.0f).substr(0, Place(pan, 0.0f).find(' ')));
  }, "check interior-pan X");
  runner.commands().AddCheck("interior", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 3);
    if (!r.running()) return ScriptCheckResult::Fail("interior", "(the game is not running)");
    Item_Interior* item = Placed(CodeOf(a, 0));
    // The zero vector is only a filler: AtPlace does not read the coordinates when nothing was
    // found.
    const engine::Vector3 at = item ? item->POSITION() : engine::Vector3{};
    return AtPlace("interior", a, item != nullptr, at.x, at.y);
  }, "check interior NAME X Y|none");
  runner.commands().AddCheck("interior-tint", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "interior-tint " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    Item_Interior* item = Placed(CodeOf(a, 0));
    if (!item || !item->Get_Sprite()) return ScriptCheckResult::Fail(want, "(not placed)");
    // Green alone decides the tint: 1.0 reads as white and 0.5 as red, and any other tint with
    // green at 0.9 or below is called red too.
    const std::string found = item->Get_Sprite()->color.g > 0.9f ? "white" : "red";
    return found == a.text(1) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  }, "check interior-tint NAME white|red");
  runner.commands().AddCheck("interior-lock", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "interior-lock " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    Item_Interior* item = Placed(CodeOf(a, 0));
    if (!item) return ScriptCheckResult::Fail(want, "(not placed)");
    return item->LOCK() == a.Flag(1) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, item->LOCK() ? "on" : "off");
  }, "check interior-lock NAME on|off");
  runner.commands().AddCheck("interior-count", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "interior-count " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const int code = CodeOf(a, 0);
    InteriorManager* manager = InteriorManager::instance();
    int standing = 0;
    // Uses the same lists and the same active test as Placed, but goes through both to the end to
    // count the copies. Keep the two in step, or this check and the position check will disagree
    // on what is placed.
    for (const std::vector<Item_Interior*>* list : {&manager->m_list_Interior_Own, &manager->m_list_Interior_Installing})
      for (Item_Interior* item : *list)
        if (item->ITEM_CODE() == code && item->gameObject()->activeSelf()) ++standing;
    return standing == static_cast<int>(a.Number(1)) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, std::to_string(standing));
  }, "check interior-count NAME N");
  runner.commands().AddCheck("interior-deco", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 3);
    const std::string kind = a.text(0);
    const bool saved = a.size() == 3 && a.text(2) == "saved";
    const std::string want = "interior-deco " + kind + " " + a.text(1) + (saved ? " saved" : "");
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    // The index does double duty: it picks the getter below and is also the position in the saved
    // vector, so the order wall, table, coaster must match the order in which the save keeps them.
    // An unknown kind gives -1 and ends in a script error.
    const int index = kind == "wall" ? 0 : kind == "table" ? 1 : kind == "coaster" ? 2 : -1;
    if (index < 0) a.Fail("wall, table or coaster");
    InteriorManager* manager = InteriorManager::instance();
    int shown = index == 0 ? manager->Get_Wall() : index == 1 ? manager->Get_Table() : manager->Get_Coaster();
    if (saved) {
      const std::vector<int> kept = SaveManager::instance()->Get_StaticInteiorInfo();
      // A saved vector too short for the kind counts as code 0: with two entries, "coaster" (index
      // 2) reads 0 instead of running past the end.
      shown = static_cast<int>(kept.size()) > index ? kept[static_cast<size_t>(index)] : 0;
    }
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(shown);
    // A code without a catalogue record is compared as its number, so a script can name it in
    // digits.
    const std::string found = info ? info->m_strVariableName : std::to_string(shown);
    return found == a.text(1) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  }, "check interior-deco wall|table|coaster NAME [saved]");
  runner.commands().AddCheck("interior-saved", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 3);
    if (!r.running()) return ScriptCheckResult::Fail("interior-saved", "(the game is not running)");
    const int code = CodeOf(a, 0);
    for (const SaveInteriorInfo& record : SaveManager::instance()->Get_All_SaveInteriorInfo()) {
      // The scan relies on the used records standing at the front: it ends at the first unused
      // one, and nothing after that is looked at.
      if (!record.m_isUse) break;
      // The first record with the code settles the check, even when a later copy stands at the
      // wanted place.
      if (record.m_iItemCode == code) return AtPlace("interior-saved", a, true, record.m_fPosX, record.m_fPosY);
    }
    return AtPlace("interior-saved", a, false, 0.0f, 0.0f);
  }, "check interior-saved NAME X Y|none");
}

}  // namespace game
