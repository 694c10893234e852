/*
 * Lets a script set the event schedule, feed progress to the current event quest and claim it,
 * with checks on the quest, its count and the queue. Commands that act on the quest go through
 * Chain, which tests that the game is running and returns the controller owned by QuestManager.
 * The schedule goes to static functions of MileageShopManager instead. The count check reads the
 * saved quest record, while the other two ask the controller.
 */
#include "app/teashop/EventQuestScriptCommands.h"

#include <optional>
#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/SaveManager.h"
#include "game/quest/EventQuestController.h"
#include "game/quest/QuestManager.h"
#include "game/season/MileageShopManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Takes the command's words so that the failure names the step. The reference belongs to
// QuestManager and is fetched anew for each command.
EventQuestController& Chain(ScenarioRunner& r, const std::string& what) {
  if (!r.running()) throw engine::ScriptFailure(what + ": the game is not running");
  return QuestManager::instance()->EventQuestController();
}

// Does not ask for a running game, so a script can set the schedule before the game starts.
void Schedule(const ScriptArgs& a) {
  // Exactly two words ending in none remove the scripted schedule; other forms need the full four,
  // so a stray word after none is refused.
  if (a.size() == 2 && a.text(1) == "none") {
    MileageShopManager::Set_ScriptSchedule(std::nullopt);
    return;
  }
  a.Expect(4, 4);
  const std::optional<MileageShopManager::MileageShop_Type> type = MileageShopManager::Parse_Type(a.text(1));
  if (!type) a.Fail("expected HALLOWEEN, NEWYEAR, CHRISTMAS or SUMMER, found '" + a.text(1) + "'");
  // The type is read directly here, which relies on Fail above not returning. The first and last
  // texts are passed on as written.
  MileageShopManager::Set_ScriptSchedule(MileageShopManager::EventSchedule{*type, a.text(2), a.text(3)});
}

}  // namespace

void EventQuestScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("event", [](ScenarioRunner& r, const ScriptArgs& a) {
    if (a.empty()) a.Fail("expected schedule, report, report-item or claim");
    const std::string& what = a.text(0);
    if (what == "schedule") {
      Schedule(a);
    } else if (what == "report") {
      a.Expect(2, 2);
      Chain(r, "event report").SetCondition_CurrentEventQuest(a.text(1), 1);
    } else if (what == "report-item") {
      a.Expect(3, 3);
      EventQuestController& chain = Chain(r, "event report-item");
      // The word tea lets the controller choose an item code; otherwise the script gives the code
      // as a number, not as a variable name.
      const int item = a.text(2) == "tea" ? chain.RandomItemCode() : a.Int(2);
      chain.SetCondition_CurrentEventQuest_Item(a.text(1), item, 1);
    } else if (what == "claim") {
      a.Expect(1, 1);
      if (!Chain(r, "event claim").Clear_Quest()) throw engine::ScriptFailure("event claim: no claimable event quest");
    } else {
      a.Fail("expected schedule, report, report-item or claim, found '" + what + "'");
    }
  }, "event schedule TYPE FIRST LAST|none | event report CONDITION | event report-item CONDITION tea|ITEM | event claim");

  runner.commands().AddCheck("event-quest", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 2);
    // The expected text is one word for none, or a quest code and its state. A code alone cannot
    // match, because the found text for a quest ends in claimable or running.
    const std::string want = a.text(0) + (a.size() > 1 ? " " + a.text(1) : "");
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const EventQuestController& chain = QuestManager::instance()->EventQuestController();
    const std::string found = chain.Get_CurrentEventQuest()
                                  ? chain.CurrentQuestCode() + (chain.Is_CurrentQuestClear() ? " claimable" : " running")
                                  : std::string("none");
    return found == want ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });

  runner.commands().AddCheck("event-count", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(a.text(0));
    // Tested from the outside in: the record, its list of counts, then a first entry. When one is
    // absent the text is (no count), so expecting 0 fails for a quest that has not been recorded.
    // Further counts in the list are not looked at.
    const std::string count = record && record->m_iCurrentCount && !record->m_iCurrentCount->empty()
                                  ? std::to_string(record->m_iCurrentCount->front())
                                  : std::string("(no count)");
    const std::string found = a.text(0) + " " + count;
    return found == want ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });

  runner.commands().AddCheck("event-queue", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    if (!r.running()) return ScriptCheckResult::Fail(a.text(0), "(the game is not running)");
    // The size of the controller's queue, compared as text like the counts above.
    const std::string found = std::to_string(QuestManager::instance()->EventQuestController().QuestQueue().size());
    return found == a.text(0) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(a.text(0), found);
  });
}

}  // namespace game
