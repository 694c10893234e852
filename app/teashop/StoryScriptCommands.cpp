/*
 * Seats a chosen customer in the first hall on demand, and reports whether a story scene plays or
 * a chapter is open. The story command writes straight into the hall's seat object, while the two
 * checks just read StoryManager and compare its answer, as a word, with the one the script
 * expects.
 */
#include "app/teashop/StoryScriptCommands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_Customer.h"
#include "game/story/StoryManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

void StoryScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("story", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    if (a.text(0) != "arrive") a.Fail("expected arrive SEAT CUSTOMER, found '" + a.text(0) + "'");
    if (!r.running()) throw engine::ScriptFailure("story: the game is not running");
    auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
    const int index = a.Int(1);
    // The seats are numbered 0 and 1; a missing hall gives the same failure as a number outside
    // them.
    if (!hall || index < 0 || index > 1) throw engine::ScriptFailure("story arrive: the first hall has no seat " + a.text(1));
    const int kind = Area_Hall::Get_CustomerNum(a.text(2));
    if (kind < 0) throw engine::ScriptFailure("story arrive: no customer " + a.text(2));
    Hall_Customer* seat = hall->m_customers[static_cast<size_t>(index)].get();
    // An occupied seat is refused, so the command does not replace a customer who is already
    // there.
    if (!seat || seat->STATE() != Hall_Customer::State::Empty) {
      throw engine::ScriptFailure("story arrive: seat " + a.text(1) + " is not empty");
    }
    seat->gameObject()->SetActive(true);
    // The kind has to be in place before Customer_Initialize runs, and goes back to -1 afterwards
    // so that it serves this one arrival.
    seat->m_iNextKind = kind;
    seat->Customer_Initialize();
    seat->m_iNextKind = -1;
  }, "story arrive SEAT CUSTOMER");

  runner.commands().AddCheck("story", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "story " + a.text(0);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    // The expected word is not validated: anything but playing or idle matches neither state and
    // fails the check.
    const std::string found = StoryManager::instance()->IsStory() ? "playing" : "idle";
    return found == a.text(0) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });

  runner.commands().AddCheck("story-open", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    const std::string want = "story-open " + a.text(0) + " " + a.text(1) + " " + a.text(2);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    // Compared as text, so the script must write true or false in lower case.
    const std::string found = StoryManager::instance()->IsOpen(a.text(0), a.text(1)) ? "true" : "false";
    return found == a.text(2) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });
}

}  // namespace game
