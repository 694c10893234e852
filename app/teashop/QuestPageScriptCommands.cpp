/*
 * Gives scripts the steps around a quest's claim: taking it, meeting its goal, running a daily
 * one, filling the tray and setting how ads end. Two checks then read the saved record and the
 * item a repeat quest asks for. The commands act on the game's own managers and throw a
 * ScriptFailure when the game is not running or a step does not take effect. `quest-goal` works
 * only on a quest that is already open, so an offer or a daily placement comes before it.
 */
#include "app/teashop/QuestPageScriptCommands.h"

#include <optional>
#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/hall/Inventory.h"
#include "game/online/MoPubManager.h"
#include "platform/AdService.h"
#include "game/quest/DailyQuestDay.h"
#include "game/quest/QuestManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Called before a command touches a manager; the command's name goes into the message so the
// script's author sees which step failed.
void NeedGame(const ScenarioRunner& r, const std::string& command) {
  if (!r.running()) throw engine::ScriptFailure(command + ": the game is not running");
}

// Stops on a code that the quest table does not hold, before the code reaches calls that change
// quest state.
void NeedQuest(const std::string& command, const std::string& code) {
  if (QuestManager::instance()->QuestDataDic().count(code) == 0) throw engine::ScriptFailure(command + ": no quest " + code);
}

}  // namespace

void QuestPageScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("quest-offer", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    NeedGame(r, "quest-offer");
    NeedQuest("quest-offer", a.text(0));
    // A customer's offer of a repeat quest first draws the tea (or dolls) it asks for.
    if (a.text(0).rfind("RQuest_", 0) == 0) QuestManager::instance()->Set_RandomQuest(a.text(0));
    QuestManager::instance()->Add_Quest(a.text(0));
    // Add_Quest's outcome is read back here, so an offer that was not taken stops the script at
    // once and not at some later check.
    if (!QuestManager::instance()->IsCurrentQuest(a.text(0))) throw engine::ScriptFailure("quest-offer: " + a.text(0) + " was not taken");
  }, "quest-offer CODE");

  runner.commands().AddCommand("quest-goal", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    NeedGame(r, "quest-goal");
    NeedQuest("quest-goal", a.text(0));
    QuestManager* quests = QuestManager::instance();
    const std::string& code = a.text(0);
    if (quests->IsCurrentQuest(code)) {
      // A current quest goes through the manager's own clear check; the flag is written directly
      // only for the two daily codes below.
      quests->Check_ClearQuest(code);
    } else if (code == quests->m_currentDailyQuestCode || code == quests->m_finDailyQuestCode) {
      // The daily quests count their own progress; the fixture only marks the goal.
      quests->m_clearDatas[code] = true;
    } else {
      throw engine::ScriptFailure("quest-goal: " + code + " is not open");
    }
  }, "quest-goal CODE");

  runner.commands().AddCommand("quest-daily", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    NeedGame(r, "quest-daily");
    NeedQuest("quest-daily", a.text(0));
    const int seconds = a.Int(1, 1);
    // Through the day's list, so the quest runs as a drawn one would: one record in the running slot.
    if (!DailyQuestDay(*QuestManager::instance()).Place(a.text(0), static_cast<float>(seconds))) {
      throw engine::ScriptFailure("quest-daily: " + a.text(0) + " is no daily quest that can run");
    }
  }, "quest-daily CODE SECONDS");

  runner.commands().AddCommand("tray", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    NeedGame(r, "tray");
    if (a.text(0) != "put") a.Fail("expected put, found '" + a.text(0) + "'");
    const ItemManager::ItemInfo* tea = ItemManager::instance()->Get_ItemInfo(a.text(1));
    // The category is tested because the item code is wrapped as tea data below, which makes sense
    // only for a tea.
    if (!tea || tea->m_strCategory != "Tea") throw engine::ScriptFailure("tray put: " + a.text(1) + " is not a tea");
    Inventory* tray = Inventory::Find();
    // A missing tray and a tray that refuses the tea end in the same failure; the null test comes
    // first, so Inventory_Add is called only on a tray that exists.
    if (!tray || !tray->Inventory_Add(ItemData_Tea(tea->m_iItemCode, 0), ItemManager::CATEGORY::Tea)) {
      throw engine::ScriptFailure("tray put: the tray took no tea");
    }
  }, "tray put TEA");

  runner.commands().AddCommand("ads", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    NeedGame(r, "ads");
    platform::AdService& service = platform::AdService::Current();
    if (a.text(0) == "answer") {
      // success: watched to the reward; fail: closed early; late: the reward comes just after the ad closed;
      // display-fail: the loaded ad does not show.
      using Ending = platform::AdService::Ending;
      const std::string& how = a.text(1);
      if (how != "success" && how != "fail" && how != "late" && how != "display-fail") {
        a.Fail("expected answer success|fail|late|display-fail");
      }
      // The answer is split over two places: this flag is false only for "fail", and the service
      // holds the ending. So "fail" sets false with Reward, and "late" sets true with LateReward.
      // Both are written each time, so nothing of an earlier answer stays.
      MoPubManager::instance()->m_isAdSuccess = how != "fail";
      service.SetEnding(how == "late" ? Ending::LateReward : how == "display-fail" ? Ending::DisplayFail : Ending::Reward);
    } else if (a.text(0) == "load-fails") {
      // Takes a count from 0 to 100 and leaves the chosen ending as it is.
      service.SetLoadFailures(a.Int(1, 0, 100));
    } else {
      a.Fail("expected answer or load-fails, found '" + a.text(0) + "'");
    }
  }, "ads answer success|fail|late|display-fail / ads load-fails N");

  runner.commands().AddCheck("quest-record", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    const std::string want = "quest-record " + a.text(0) + " " + a.text(1) + " " + a.text(2);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const std::optional<QuestSaveInfo> record = SaveManager::instance()->Get_QuestInfo(a.text(0));
    if (!record) return ScriptCheckResult::Fail(want, "(no record)");
    // Slot and count are compared as text in one go: slot 2 with 3 completions matches
    // `quest-record CODE 2 3`.
    const std::string found = "quest-record " + a.text(0) + " " + std::to_string(record->m_iNumber) + " " + std::to_string(record->m_iCompleteCount);
    return found == want ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });

  runner.commands().AddCheck("quest-asks", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 3);
    // Three arguments mean the negated form, whose middle word must be "not"; the name then moves
    // from index 1 to 2.
    const bool negated = a.size() == 3;
    if (negated && a.text(1) != "not") a.Fail("expected CODE NAME or CODE not NAME, found '" + a.text(1) + "'");
    const std::string& name = a.text(negated ? 2 : 1);
    const std::string want = "quest-asks " + a.text(0) + (negated ? " not " : " ") + name;
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const int code = QuestManager::instance()->Get_RandomItemCode(a.text(0));
    // A code of 0 or less means no item is drawn, so no lookup is made and the found name becomes
    // "none".
    const ItemManager::ItemInfo* info = code > 0 ? ItemManager::instance()->Get_ItemInfo(code) : nullptr;
    const std::string found = info ? info->m_strVariableName : std::string("none");
    // The negated form also needs a drawn item: if nothing is drawn, `CODE not NAME` fails, so it
    // cannot pass before the draw. The plain form can ask for that state with `CODE none`.
    const bool pass = negated ? found != name && found != "none" : found == name;
    return pass ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, "quest-asks " + a.text(0) + " " + found);
  }, "check quest-asks CODE [not] NAME (the one item a drawn repeat quest asks for, by variable name)");
}

}  // namespace game
