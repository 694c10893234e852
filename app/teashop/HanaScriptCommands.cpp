/*
 * Lets a scenario script add to Hana's story counters through StoryManager and then check the
 * outcome. The command stores the count first and offers widgets afterwards, for the chapters
 * whose story info lists the counter. The two checks change nothing themselves: they turn the
 * story's state into text and compare it with the script's last word. A stopped game makes the
 * command throw, while a check returns a failed result.
 */
#include "app/teashop/HanaScriptCommands.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/story/HanaStory.h"
#include "game/story/StoryManager.h"
#include "game/story/UI_Book.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

void HanaScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("hana", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    if (a.text(0) != "count") a.Fail("expected count CHAPTER COUNTER, found '" + a.text(0) + "'");
    if (!r.running()) throw engine::ScriptFailure("hana: the game is not running");
    // Must come before the offer, so that Offer_Widgets runs with the new count already stored.
    StoryManager::instance()->Set_HanaData(a.text(1), a.text(2));
    // The callers offer every chapter that holds the counter.
    std::vector<std::string> chapters;
    // The CHAPTER word does not narrow this scan: a counter listed under two chapters puts both in
    // the list, and one listed nowhere leaves it empty.
    for (const auto& [chapter, counters] : HanaStory::instance()->m_hanaStoryInfo) {
      if (counters.count(a.text(2)) != 0) chapters.push_back(chapter);
    }
    HanaStory::Offer_Widgets(chapters);
  }, "hana count CHAPTER COUNTER");

  runner.commands().AddCheck("hana", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "hana " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    const std::string found = StoryManager::instance()->IsOpen("hana", a.text(0)) ? "open" : "closed";
    return found == a.text(1) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });

  runner.commands().AddCheck("hana-count", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    const std::string want = "hana-count " + a.text(0) + " " + a.text(1) + " " + a.text(2);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    // The comparison is on text, so a count of 3 matches "3" but not "03".
    const std::string found = std::to_string(StoryManager::instance()->Get_CurrentCount_Hana(a.text(0), a.text(1)));
    return found == a.text(2) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, found);
  });
}

}  // namespace game
