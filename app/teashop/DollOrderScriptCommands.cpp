/*
 * Adds a command that saves a ready-made doll under a given key and has a waiting customer order
 * it, with no doll making needed. The seat is checked before the save is written, and the bill is
 * opened last, once the doll and the seat's order fields are in place.
 */
#include "app/teashop/DollOrderScriptCommands.h"

#include <string>
#include <vector>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/UI_Hall.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;

namespace {

// The first doll set of the catalogue: head, body, ear, leg and tail, all in one thread.
const std::vector<int> kParts = {8101, 8102, 8103, 8104, 8105};
// Matched with kParts by position, so both lists must keep the same length and order: the third
// entry is the thread of 8103, the ear.
const std::vector<int> kThreads = {8003, 8003, 8003, 8003, 8003};

}  // namespace

void DollOrderScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("doll", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(5, 5);
    if (a.text(0) != "order") a.Fail("expected order");
    if (!r.running()) throw engine::ScriptFailure("doll order: the game is not running");
    const int index = a.Int(1);
    UI_Hall* screen = UIManager::instance()->UI_HALL();
    if (!screen) throw engine::ScriptFailure("doll order: the scene has no hall screen");
    Hall_Customer* seat = screen->Get_Customer(index);
    if (!seat || seat->STATE() != Hall_Customer::State::WAIT)
      throw engine::ScriptFailure("doll order: no customer waits at seat " + a.text(1));
    const std::string& key = a.text(2);
    const std::string& name = a.text(3);
    // Hit points have no limits here, which lets -1 through. They are read before the call begins,
    // so a bad number leaves the save untouched.
    SaveManager::instance()->Save_DollInfo(key, name, kParts, kThreads, a.Int(4), false);
    seat->m_strDollCode = key;
    seat->m_strDollName = name;
    screen->Init_Bill("", index, -1, key, name);
  }, "doll order SEAT SHELF_KEY NAME HP");
}

}  // namespace game
