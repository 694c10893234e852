/*
 * Drives the doll making screen from a script and checks its state and the resulting doll's name.
 * The dollmake command picks its action by the first word, and most actions find the screen
 * through Maker, which itself goes through Workshop. Recipe changes go straight to the making
 * screen's own methods, with item names first turned into codes. The helpers throw a ScriptFailure
 * that starts with the command's words, so the script's author sees which step failed.
 */
#include "app/teashop/DollMakeScriptCommands.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollMake.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

UI_Doll* Workshop(const std::string& command) {
  UI_Doll* screen = UIManager::instance()->UI_DOLL();
  if (!screen) throw engine::ScriptFailure(command + ": the scene has no doll workshop screen");
  return screen;
}

// Finds the component behind the workshop screen without asking whether the making screen is
// currently shown.
UI_DollMake* Maker(const std::string& command) {
  UI_Doll* screen = Workshop(command);
  UI_DollMake* make = screen->m_dollMakeUI ? screen->m_dollMakeUI->GetComponent<UI_DollMake>() : nullptr;
  if (!make) throw engine::ScriptFailure(command + ": the workshop has no making screen");
  return make;
}

int Code(const std::string& command, const std::string& variableName) {
  ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(variableName);
  if (!item) throw engine::ScriptFailure(command + ": no item " + variableName);
  return item->m_iItemCode;
}

UI_Doll_AddButton::BODY_TYPE PartNamed(const ScriptArgs& a, const std::string& word) {
  using BODY = UI_Doll_AddButton::BODY_TYPE;
  if (word == "head") return BODY::head;
  if (word == "body") return BODY::body;
  if (word == "ear") return BODY::ear;
  if (word == "leg") return BODY::leg;
  if (word == "tail") return BODY::tail;
  // The return below satisfies the compiler; a word outside the list is meant to end here in Fail.
  a.Fail("expected head, body, ear, leg or tail, found '" + word + "'");
  return BODY::head;
}

}  // namespace

void DollMakeScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();
  t.AddCommand("dollmake", [](ScenarioRunner& r, const ScriptArgs& a) {
    // Sets the widest limits first; each action then narrows the count, so part with two words
    // passes here and is stopped by its own Expect.
    a.Expect(1, 3);
    if (!r.running()) throw engine::ScriptFailure("dollmake: the game is not running");
    const std::string& what = a.text(0);
    if (what == "open") {
      a.Expect(1, 1);
      return Workshop("dollmake open")->OnClick_DollCreate();
    }
    if (what == "make") {
      a.Expect(1, 1);
      return Maker("dollmake make")->Click_MakeDoll();
    }
    if (what == "cotton") {
      a.Expect(2, 2);
      return Maker("dollmake cotton")->Change_Color("cotton", Code("dollmake cotton", a.text(1)));
    }
    if (what == "part" || what == "thread") {
      a.Expect(3, 3);
      const std::string command = "dollmake " + what;
      UI_DollMake* make = Maker(command);
      // Runs for thread as well, though the value is used just for part. Change_Color takes the
      // raw word, and without this check "thread cotton ITEM" would reach it with the same word
      // the cotton action uses.
      const UI_Doll_AddButton::BODY_TYPE part = PartNamed(a, a.text(1));
      const int code = Code(command, a.text(2));
      if (what == "part") return make->Set_DollInfo(part, code);
      return make->Change_Color(a.text(1), code);
    }
    a.Fail("expected open, part, thread, cotton or make");
  }, "dollmake open | dollmake part PART ITEM | dollmake thread PART ITEM | dollmake cotton ITEM | dollmake make");
  t.AddCheck("dollmake", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "dollmake " + a.text(0);
    // Checked before the game state, so a mistyped word is reported even while the game is
    // stopped. It also keeps the comparison below honest, where a word other than live would count
    // as idle.
    if (a.text(0) != "live" && a.text(0) != "idle") a.Fail("expected live or idle");
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    // Maker throws when the screen is absent, so that case ends in a ScriptFailure and not in a
    // failed result.
    const bool live = Maker("check dollmake")->m_canMakeDoll;
    if (live == (a.text(0) == "live")) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, live ? "live" : "idle");
  }, "check dollmake live|idle");
  t.AddCheck("doll-name", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "doll-name " + a.text(0) + " \"" + a.text(1) + "\"";
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(a.text(0));
    if (!doll) return ScriptCheckResult::Fail(want, "(no doll saved there)");
    if (doll->m_strDollName == a.text(1)) return ScriptCheckResult::Pass();
    // The quotes make an empty name, or one with spaces at its ends, visible in the failure text.
    return ScriptCheckResult::Fail(want, "\"" + doll->m_strDollName + "\"");
  }, "check doll-name KEY \"NAME\"");
}

}  // namespace game
