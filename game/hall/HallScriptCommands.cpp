/*
 * Adds script checks that compare what a seat shows with the word a script expects. Each check
 * takes a seat index and that word, fails early when the game is not running or the seat is not
 * found, and otherwise compares exact text. The wanted text is built first so that every failure
 * can report it beside what was found. Seats are searched anew on each check, so no customer
 * pointer outlives a call.
 */
#include "game/hall/HallScriptCommands.h"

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
  // The first live match in object order wins. Objects already marked for destruction are passed
  // over, so a customer on its way out does not answer for the seat.
  for (engine::GameObject* go : r.engine().ObjectsInOrder()) {
    if (go->destroyPending()) continue;
    for (Hall_Customer* c : go->GetComponents<Hall_Customer>()) {
      if (c->IsAlive() && c->m_iIndexNum == index) return c;
    }
  }
  return nullptr;
}

}  // namespace

void HallScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();

  t.AddCheck("customer", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "customer " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    Hall_Customer* seat = Seat(r, static_cast<int>(a.Integer(0)));
    if (!seat) return ScriptCheckResult::Fail(want, "(no such seat)");
    const std::string found = Hall_Customer::Name(seat->STATE());
    if (found == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check customer SEAT STATE");

  t.AddCheck("mood", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "mood " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    Hall_Customer* seat = Seat(r, static_cast<int>(a.Integer(0)));
    if (!seat) return ScriptCheckResult::Fail(want, "(no such seat)");
    // A mood is compared only in WAIT; in another state the check fails and reports that state
    // instead of a mood.
    if (seat->STATE() != Hall_Customer::State::WAIT) {
      return ScriptCheckResult::Fail(want, "(not waiting: " + Hall_Customer::Name(seat->STATE()) + ")");
    }
    const std::string found = Hall_Customer::Name(seat->m_eFeel);
    if (found == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check mood SEAT MOOD");

  t.AddCheck("order", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "order " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    Hall_Customer* seat = Seat(r, static_cast<int>(a.Integer(0)));
    if (!seat) return ScriptCheckResult::Fail(want, "(no such seat)");
    // A menu code of 0 or less means no order, and a code without an item also reads as "none".
    // The comparison uses the item's variable name, not its displayed name.
    ItemManager::ItemInfo* tea = seat->MENUCODE() > 0 ? ItemManager::instance()->Get_ItemInfo(seat->MENUCODE()) : nullptr;
    const std::string found = tea ? tea->m_strVariableName : std::string("none");
    if (found == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check order SEAT TEA|none");

  t.AddCheck("coaster", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "coaster " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    Hall_Customer* seat = Seat(r, static_cast<int>(a.Integer(0)));
    // A seat whose customer has no coaster gives the same answer as a missing seat.
    if (!seat || !seat->m_coster) return ScriptCheckResult::Fail(want, "(no such seat)");
    const Hall_Coster* coaster = seat->m_coster.get();
    // The price is compared as text: 1200 matches "1200" but not "01200". A coaster with nothing
    // to take reads as "none", whatever price it holds.
    const std::string found = coaster->CanTake() ? std::to_string(coaster->m_iTeaPrice) : std::string("none");
    if (found == a.text(1)) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, found);
  }, "check coaster SEAT PRICE|none");
}

}  // namespace game
