/*
 * Gives a script control over the player's item counts through ItemManager, and checks on them.
 * The commands validate their words and the count before they look the item up, and change the
 * count last, so a refused command leaves it as it was. An unknown name is a thrown error, except
 * in the plain count check, which reports it as a failed result.
 */
#include "app/teashop/ItemScriptCommands.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/ItemManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Upper limit for the counts given to the commands. Anything within it fits an int, which is what
// the catalogue's calls are given.
constexpr int64_t kMost = std::numeric_limits<int>::max();

// The catalogue's record of the name; a name it lacks is a mistake in the script, so a check that
// something is not held cannot pass on a typo.
ItemManager::ItemInfo* Named(ScenarioRunner& r, const std::string& command, const std::string& name) {
  // Thrown, not returned as a failed result, so that the commands and the no-item check can share
  // this lookup.
  if (!r.running()) throw engine::ScriptFailure(command + ": the game is not running");
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
  if (!info) throw engine::ScriptFailure(command + ": no item named " + name);
  return info;
}

// The command's first word is only a fixed keyword, so a different one is refused before anything
// else is read.
void ExpectItemWord(const ScriptArgs& a) {
  if (a.text(0) != "item") a.Fail("expected item, found '" + a.text(0) + "'");
}

}  // namespace

void ItemScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();

  t.AddCheck("item", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "item " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const int64_t count = a.Integer(1);
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(a.text(0));
    if (!info) return ScriptCheckResult::Fail(want, "(no such item)");
    if (info->m_iItemCount == count) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, std::to_string(info->m_iItemCount));
  }, "check item VARIABLE_NAME COUNT");

  t.AddCheck("no-item", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const ItemManager::ItemInfo* info = Named(r, "check no-item", a.text(0));
    if (info->m_iItemCount <= 0) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail("no " + a.text(0) + " held", std::to_string(info->m_iItemCount) + " held");
  }, "check no-item VARIABLE_NAME");

  t.AddCommand("give", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    ExpectItemWord(a);
    const int count = a.Int(2, 1, kMost);
    ItemManager::ItemInfo* info = Named(r, "give item", a.text(1));
    ItemManager::instance()->Add_Item(info, count);
  }, "give item VARIABLE_NAME COUNT");

  t.AddCommand("take", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    ExpectItemWord(a);
    const int64_t count = a.Integer(2, 1, kMost);
    ItemManager::ItemInfo* info = Named(r, "take item", a.text(1));
    // The catalogue lets a count go below zero; a player never gets there, so a script may not either.
    if (info->m_iItemCount < count) {
      // With 3 held, taking 5 stops here and removes nothing, while taking 3 goes on and leaves 0.
      throw engine::ScriptFailure("take item: " + a.text(1) + " holds " + std::to_string(info->m_iItemCount) +
                                  ", fewer than " + std::to_string(count));
    }
    // The cast loses nothing, because the count was read with kMost as its limit.
    ItemManager::instance()->Remove_Item(info, static_cast<int>(count));
  }, "take item VARIABLE_NAME COUNT");
}

}  // namespace game
