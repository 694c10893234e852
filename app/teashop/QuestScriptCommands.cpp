/*
 * Adds one script command and three checks to the runner's command table, as lambdas that run when
 * a scenario reaches them. The command changes quest or cut-scene state through the game's manager
 * singletons, while the checks read that state back, turn it into a short text and compare it with
 * the script's words. When the game is not running, the command throws a ScriptFailure but the
 * checks return a failed result. Nothing is kept here between calls.
 */
#include "app/teashop/QuestScriptCommands.h"

#include <optional>
#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/SaveManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/quest/QuestManager.h"
#include "game/story/CutSceneManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// The current quest is tested before the save record, so a quest completed earlier that is current
// again reads "open" or "claimable", not "done". A record with a complete count of 0 reads
// "closed", the same as no record.
std::string QuestState(const std::string& code) {
  QuestManager* quests = QuestManager::instance();
  if (quests->IsCurrentQuest(code)) return quests->IsQuestClear(code) ? "claimable" : "open";
  const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(code);
  return record && record->m_iCompleteCount > 0 ? "done" : "closed";
}

}  // namespace

void QuestScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("quest", [](ScenarioRunner& r, const ScriptArgs& a) {
    // Only a lower bound is set here, since "done" takes a list of codes; the other two words
    // narrow it to exactly one code below.
    if (a.size() < 2) a.Fail("expected done CODE..., claim CODE or cutscene CODE");
    if (!r.running()) throw engine::ScriptFailure("quest: the game is not running");
    if (a.text(0) == "done") {
      SaveManager* save = SaveManager::instance();
      // Codes are saved one by one, so when the third of three has no record the first two are
      // already stored as done.
      for (size_t i = 1; i < a.size(); ++i) {
        const std::optional<QuestSaveInfo> record = save->Get_QuestInfo(a.text(i));
        if (!record) throw engine::ScriptFailure("quest done: " + a.text(i) + " has no record");
        // The complete count is only ever raised: 0 becomes 1, while 3 stays 3. The required and
        // current counts are written back as they were read.
        save->Save_Quest(record->m_strCode, "", -1, std::max(record->m_iCompleteCount, 1), record->m_iRequireCount,
                         record->m_iCurrentCount);
      }
    } else if (a.text(0) == "claim") {
      a.Expect(2, 2);
      // The quest page's claim: its needs taken, its reward paid; a quest not met fails the run.
      if (!QuestManager::instance()->Claim_Quest(a.text(1)))
        throw engine::ScriptFailure("quest claim: " + a.text(1) + " cannot be claimed now");
    } else if (a.text(0) == "cutscene") {
      a.Expect(2, 2);
      CutSceneManager::instance()->Initiate_CutScene(a.text(1));
    } else {
      a.Fail("expected done, claim or cutscene, found '" + a.text(0) + "'");
    }
  }, "quest done CODE... | quest claim CODE | quest cutscene CODE");

  runner.commands().AddCheck("quest", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "quest " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const std::string found = QuestState(a.text(0));
    // The wanted state is compared as plain text, so a misspelled state gives a failed check
    // rather than a script error.
    return found == a.text(1) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });

  runner.commands().AddCheck("hall-open", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "hall-open " + a.text(0);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    // The cast gives null both for a missing area and for one of another type, and either way the
    // check fails with the same note.
    auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
    if (!hall) return ScriptCheckResult::Fail(want, "(no first hall)");
    const std::string found = hall->HALL_OPEN() ? "true" : "false";
    return found == a.text(0) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });

  runner.commands().AddCheck("cutscene", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "cutscene " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    CutSceneManager* cuts = CutSceneManager::instance();
    // The page number is read even when no cut-scene shows. Both parts are compared as text, so
    // page "02" does not match 2.
    const std::string found = (cuts->IsShowing() ? cuts->Code() : std::string("none")) + " " + std::to_string(cuts->PageIndex());
    return found == a.text(0) + " " + a.text(1) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });
}

}  // namespace game
