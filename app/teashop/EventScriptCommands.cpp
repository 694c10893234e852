/*
 * Lets a scenario script drive the yarn bowl and the mini-quests and compare their state with
 * expected values. Register hands the runner two commands and two checks as lambdas, which look up
 * the screens and managers when they run, so registering needs no running game. Commands act
 * through the bowl screen, the quest controller, the save or the back end's store, and throw when
 * the game is not running. Checks read the same places and turn both sides into text for one
 * comparison; with no running game they return a failed result instead of throwing.
 */
#include "app/teashop/EventScriptCommands.h"

#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/events/MiniQuestController.h"
#include "game/events/UI_Yarnbowl.h"
#include "game/events/YarnbowlDataController.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/CloudTables.h"
#include "platform/BackendService.h"
#include "platform/GameBackend.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// Null when there is no main screen or it has no bowl object. A bowl that is found may still be
// hidden, so a caller that needs it open tests that itself.
UI_Yarnbowl* Bowl() {
  UI_Main* main = UIManager::instance()->UI_MAIN();
  return main && main->m_yarnbowlUI ? main->m_yarnbowlUI->GetComponent<UI_Yarnbowl>() : nullptr;
}

// The theme's record as the back end's table holds it (another community's progress).
void Set_Record(const std::string& key, int count, int goal) {
  // Goes to the store directly, past the mini-quest controller and the local save; both numbers
  // are stored as text.
  platform::BackendService::Current().RunDirect([&](platform::GameBackend& backend) {
    backend.store().PutItem("MiniQuest", key, {{"Number", ""}, {"Count", std::to_string(count)}, {"Goal", std::to_string(goal)}});
  });
}

// The theme's shared count on the back end; -1 without a record.
int Shared_Count(const std::string& key) {
  // The lambda writes this local by reference, so the result relies on RunDirect finishing the
  // work before it returns. The -1 also stays when a record exists but MiniQuestOf cannot read it.
  int count = -1;
  platform::BackendService::Current().RunDirect([&](platform::GameBackend& backend) {
    const auto item = backend.store().GetItem("MiniQuest", key);
    if (!item) return;
    const auto info = CloudTables::MiniQuestOf(*item);
    if (info) count = info->Count;
  });
  return count;
}

// The match is exact text, so a caller passing a raw script argument needs it written as
// std::to_string writes it: "05" does not match a count of 5.
ScriptCheckResult Compare(const std::string& want, const std::string& found, const std::string& expected) {
  return found == expected ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
}

}  // namespace

void EventScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("yarnbowl", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 3);
    if (!r.running()) throw engine::ScriptFailure("yarnbowl: the game is not running");
    if (a.text(0) != "put") a.Fail("expected put, found '" + a.text(0) + "'");
    UI_Yarnbowl* bowl = Bowl();
    if (!bowl || !bowl->gameObject()->activeInHierarchy()) throw engine::ScriptFailure("yarnbowl: the bowl is not open");
    const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(a.text(1));
    // Fail has to leave the lambda here, since the item is dereferenced below.
    if (!item) a.Fail("no item named '" + a.text(1) + "'");
    const int units = a.size() == 3 ? a.Int(2, 1, 1000) : 1;
    // Each unit is offered separately: a refused one starts no effect, and the loop still tries
    // the rest.
    for (int i = 0; i < units; ++i)
      if (bowl->Add_Item_Scroll(item->m_iItemCode)) bowl->Start_Effect_Remain();
  }, "yarnbowl put ITEM [N]");

  runner.commands().AddCommand("miniquest", [](ScenarioRunner& r, const ScriptArgs& a) {
    if (a.size() < 1) a.Fail("expected record, progress or claim");
    if (!r.running()) throw engine::ScriptFailure("miniquest: the game is not running");
    if (a.text(0) == "record") {
      a.Expect(4, 4);
      Set_Record(a.text(1), a.Int(2), a.Int(3));
    } else if (a.text(0) == "progress") {
      a.Expect(3, 3);
      // The whole saved entry is read and written back with only its count changed, so the claim
      // count survives.
      MiniQuestSaveInfo info = SaveManager::instance()->Get_MiniQuestInfo(a.text(1));
      info.m_count = a.Int(2);
      SaveManager::instance()->Save_MiniQuest(info);
    } else if (a.text(0) == "claim") {
      a.Expect(2, 2);
      for (auto& [key, quest] : MiniQuestController::instance()->QuestDict())
        if (key == a.text(1)) {
          // Returning at once ends the walk over the quests after the claim and keeps the throw
          // below for a key that matched nothing.
          quest.Clear();
          return;
        }
      throw engine::ScriptFailure("miniquest claim: no quest " + a.text(1) + " in the running theme");
    } else {
      a.Fail("expected record, progress or claim, found '" + a.text(0) + "'");
    }
  }, "miniquest record THEME COUNT GOAL | miniquest progress KEY N | miniquest claim KEY");

  runner.commands().AddCheck("yarnbowl", [](ScenarioRunner& r, const ScriptArgs& a) {
    // Handled before the two-argument rule because this form carries no number.
    if (a.size() == 1 && a.text(0) == "won-held") {
      UI_Yarnbowl* bowl = r.running() ? Bowl() : nullptr;
      if (!bowl || !bowl->DataController()) return ScriptCheckResult::Fail("yarnbowl won-held", "(no yarn bowl)");
      YarnbowlDataController* data = bowl->DataController();
      for (int s = 0; s < 17; ++s) {
        // A slot that can still be received has not been won, so it is skipped; with no slot won
        // the check passes.
        if (data->CanRecive_fromSlot(s)) continue;
        const ItemManager::ItemInfo* prize = ItemManager::instance()->Get_ItemInfo(data->GetItemCode_fromSlot(s));
        if (!prize || prize->m_iItemCount < 1)
          return ScriptCheckResult::Fail("yarnbowl won-held", "slot " + std::to_string(s) + " won and its prize not held");
      }
      return ScriptCheckResult::Pass();
    }
    a.Expect(2, 2);
    const std::string want = "yarnbowl " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    UI_Yarnbowl* bowl = Bowl();
    if (!bowl || !bowl->DataController()) return ScriptCheckResult::Fail(want, "(no yarn bowl)");
    // The bowl reads its save when it is first shown or asked.
    bowl->DataController()->Load();
    if (a.text(0) == "gauge") return Compare(want, std::to_string(bowl->DataController()->CurrentCost()), std::to_string(a.Int(1)));
    if (a.text(0) == "won") {
      int won = 0;
      // Counts the slots that can no longer be received: if 3 of the 17 refuse, won is 3.
      for (int s = 0; s < 17; ++s) won += bowl->DataController()->CanRecive_fromSlot(s) ? 0 : 1;
      return Compare(want, std::to_string(won), std::to_string(a.Int(1)));
    }
    a.Fail("expected gauge, won or won-held, found '" + a.text(0) + "'");
  });

  runner.commands().AddCheck("miniquest", [](ScenarioRunner& r, const ScriptArgs& a) {
    if (a.size() < 1) a.Fail("expected shared, total or quest");
    const std::string want = "miniquest " + a.text(0);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    if (a.text(0) == "shared") {
      a.Expect(3, 3);
      return Compare(want, std::to_string(Shared_Count(a.text(1))), a.text(2));
    }
    if (a.text(0) == "total") {
      a.Expect(3, 3);
      return Compare(want, std::to_string(MiniQuestController::instance()->Get_TotalTeaCount(a.text(1))), a.text(2));
    }
    if (a.text(0) == "quest") {
      a.Expect(4, 4);
      const MiniQuestSaveInfo info = SaveManager::instance()->Get_MiniQuestInfo(a.text(1));
      // Both numbers are compared as one text: a saved count of 3 with 1 claim gives "3 1", which
      // the arguments 3 and 1 match.
      return Compare(want, std::to_string(info.m_count) + " " + std::to_string(info.m_clearCount), a.text(2) + " " + a.text(3));
    }
    a.Fail("expected shared, total or quest, found '" + a.text(0) + "'");
  });
}

}  // namespace game
