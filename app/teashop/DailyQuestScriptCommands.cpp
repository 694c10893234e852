/*
 * Drives the daily quests from a scenario and compares the quest manager's and the save's state
 * with expected values. The note verb stores a snapshot that outlives the command, and the list
 * check and "running noted" measure against it, so a script has to note before using them. The
 * other checks read live state on each call. Progress is reported through the quest manager by the
 * kind and name the running quest asks for, so a script gives only an amount.
 */
#include "app/teashop/DailyQuestScriptCommands.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/SaveManager.h"
#include "game/quest/DailyQuestList.h"
#include "game/quest/DailyQuestProgress.h"
#include "game/quest/QuestManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// What `daily note` remembered.
struct Noted {
  // Both texts are empty until the first note. Before that, "list same" holds only for an empty
  // saved list and "running noted" only when no quest runs.
  std::string list;
  std::string running;
};
// The static lives as long as the process, so a note outlasts the game run in which it was taken.
Noted& Remembered() {
  static Noted noted;
  return noted;
}

// The whole saved list as one string. Comparing it raw means that a change anywhere in it counts
// as a new list.
std::string ListText() { return SaveManager::instance()->Get_GeneralInfo(DailyQuestList::kListKey); }

// Empty when no quest runs, so callers test the result before reading a count or deadline.
std::optional<QuestSaveInfo> RunningRecord() {
  const std::string& code = QuestManager::instance()->m_currentDailyQuestCode;
  if (code.empty()) return std::nullopt;
  return SaveManager::instance()->Get_QuestInfo(code);
}

// Reports what the running quest's first need names: "Type/name" as that kind, a bare name as `None`.
void Meet(int amount) {
  QuestManager* quests = QuestManager::instance();
  const std::string& code = quests->m_currentDailyQuestCode;
  if (code.empty()) throw engine::ScriptFailure("daily meet: no daily quest runs");
  // Using at() makes a code without a table row throw instead of quietly working on a blank row.
  const questData& row = quests->m_questDataDic.at(code);
  const std::string need = row.needitem.empty() ? std::string() : row.needitem.front();
  // A need of "A/b" splits into the kind "A" and the name "b", and a third piece would be ignored.
  // A need without a slash keeps its full text as the name.
  const std::vector<std::string> parts = DailyQuestList::Split(need, '/');
  QuestManager::TYPE kind = QuestManager::TYPE::None;
  std::string name = need;
  if (parts.size() >= 2) {
    name = parts[1];
    bool known = false;
    // The bound is inclusive so that None can be named too. The cast relies on KindName taking the
    // enum's own numeric value.
    for (int k = 0; k <= static_cast<int>(QuestManager::TYPE::None); ++k) {
      if (parts[0] == DailyQuestProgress::KindName(k)) {
        kind = static_cast<QuestManager::TYPE>(k);
        known = true;
      }
    }
    // Without this stop, a misspelt kind would be reported as None and the quest would seem not to
    // react.
    if (!known) throw engine::ScriptFailure("daily meet: " + code + " asks for \"" + need + "\", of no progress kind");
  }
  quests->Increase_RequireCount_Daily(kind, name, amount);
}

// The code is tested first, so IsQuestClear is asked only about a quest that exists for the day.
std::string FinalState() {
  QuestManager* quests = QuestManager::instance();
  const std::string& code = quests->m_finDailyQuestCode;
  if (code.empty()) return "none";
  return quests->IsQuestClear(code) ? "claimable" : "waiting";
}

// Here want is the full request for the failure message, while expected is the bare value that
// found has to equal.
ScriptCheckResult Compare(const std::string& want, const std::string& found, const std::string& expected) {
  return found == expected ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
}

}  // namespace

void DailyQuestScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("daily", [](ScenarioRunner& r, const ScriptArgs& a) {
    if (a.size() < 1) a.Fail("expected meet N, claim running|final, reroll or note");
    if (!r.running()) throw engine::ScriptFailure("daily: the game is not running");
    QuestManager* quests = QuestManager::instance();
    const std::string what = a.text(0);
    if (what == "meet") {
      a.Expect(2, 2);
      Meet(a.Int(1, 1));
    } else if (what == "claim") {
      a.Expect(2, 2);
      if (a.text(1) != "running" && a.text(1) != "final") a.Fail("expected running or final, found '" + a.text(1) + "'");
      // A copy, because the log line needs the code after Claim_Quest has run, whatever that call
      // does to the manager's fields.
      const std::string code = a.text(1) == "running" ? quests->m_currentDailyQuestCode : quests->m_finDailyQuestCode;
      // A refusal is only logged and the script goes on, so a scenario can try a claim too early
      // and then check that the state held.
      if (!quests->Claim_Quest(code)) engine::Log::Info("daily claim: " + a.text(1) + " quest \"" + code + "\" refused");
    } else if (what == "reroll") {
      a.Expect(1, 1);
      quests->Reset_DailyQuest();
    } else if (what == "note") {
      a.Expect(1, 1);
      // Both values are replaced together, so they describe the same moment.
      Remembered() = {ListText(), quests->m_currentDailyQuestCode};
    } else {
      a.Fail("expected meet, claim, reroll or note, found '" + what + "'");
    }
  }, "daily meet N | daily claim running|final | daily reroll | daily note");

  runner.commands().AddCheck("daily", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string what = a.text(0);
    const std::string value = a.text(1);
    const std::string want = "daily " + what + " " + value;
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    QuestManager* quests = QuestManager::instance();
    if (what == "day") {
      const std::optional<int> day = DailyQuestList::Day(ListText());
      return Compare(want, day ? std::to_string(*day) : "(no list)", value);
    }
    if (what == "list") {
      if (value != "same" && value != "new") a.Fail("expected same or new, found '" + value + "'");
      const bool same = ListText() == Remembered().list;
      return Compare(want, same ? "same" : "new", value);
    }
    if (what == "running") {
      const std::string& code = quests->m_currentDailyQuestCode;
      // "noted" stands for the remembered code and "none" for the empty code; other words are
      // taken as a quest code.
      const std::string expected = value == "noted" ? Remembered().running : value == "none" ? std::string() : value;
      return code == expected ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, code.empty() ? "none" : code);
    }
    // The argument is parsed and printed again, so both sides have the same number format.
    if (what == "left") return Compare(want, std::to_string(quests->CurrentDailyQuestNum()), std::to_string(a.Int(1)));
    if (what == "count") {
      const std::optional<QuestSaveInfo> record = RunningRecord();
      // The count may be absent or empty, and both give "(no count)". Only the first counter is
      // compared, in line with Meet, which reports on the first need.
      const bool counted = record && record->m_iCurrentCount && !record->m_iCurrentCount->empty();
      return Compare(want, counted ? std::to_string(record->m_iCurrentCount->front()) : "(no count)", std::to_string(a.Int(1)));
    }
    if (what == "deadline") {
      const std::optional<QuestSaveInfo> record = RunningRecord();
      // The deadline is compared as stored text, without any time conversion.
      return Compare(want, record ? record->m_strTime : "(no running quest)", value);
    }
    if (what == "final") {
      if (value != "claimable" && value != "waiting" && value != "none") a.Fail("expected claimable, waiting or none");
      return Compare(want, FinalState(), value);
    }
    a.Fail("expected day, list, running, left, count, deadline or final, found '" + what + "'");
  });
}

}  // namespace game
