#include "app/teashop/HallScriptCommands.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "game/core/ItemManager.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Hall_Customer.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// The seat of that index, hidden ones included (an empty seat hides its customer).
Hall_Customer* Seat(ScenarioRunner& r, int index) {
  for (engine::GameObject* go : r.engine().ObjectsInOrder()) {
    if (go->destroyPending()) continue;
    for (Hall_Customer* c : go->GetComponents<Hall_Customer>()) {
      if (c->IsAlive() && c->m_iIndexNum == index) return c;
    }
  }
  return nullptr;
}

// A check "NAME SEAT VALUE" that holds when what the seat shows equals VALUE; what it shows is
// read by `read`, which gives a text in parentheses when the seat cannot be asked.
void AddSeatCheck(ScenarioRunner& runner, const std::string& name, std::function<std::string(Hall_Customer&)> read) {
  runner.commands().AddCheck(name, [name, read](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = name + " " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    Hall_Customer* seat = Seat(r, a.Int(0));
    if (!seat) return ScriptCheckResult::Fail(want, "(no such seat)");
    const std::string found = read(*seat);
    if (found == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check " + name + " SEAT VALUE");
}

}  // namespace

void HallScriptCommands::Register(ScenarioRunner& runner) {
  AddSeatCheck(runner, "customer", [](Hall_Customer& seat) { return Hall_Customer::Name(seat.STATE()); });
  AddSeatCheck(runner, "mood", [](Hall_Customer& seat) {
    if (seat.STATE() != Hall_Customer::State::WAIT) return "(not waiting: " + Hall_Customer::Name(seat.STATE()) + ")";
    return Hall_Customer::Name(seat.m_eFeel);
  });
  AddSeatCheck(runner, "order", [](Hall_Customer& seat) {
    ItemManager::ItemInfo* tea = seat.MENUCODE() > 0 ? ItemManager::instance()->Get_ItemInfo(seat.MENUCODE()) : nullptr;
    return tea ? tea->m_strVariableName : std::string("none");
  });
  AddSeatCheck(runner, "coaster", [](Hall_Customer& seat) {
    const Hall_Coster* coaster = seat.m_coster.get();
    if (!coaster) return std::string("(no coaster)");
    return coaster->CanTake() ? std::to_string(coaster->m_iTeaPrice) : std::string("none");
  });
}

}  // namespace game
