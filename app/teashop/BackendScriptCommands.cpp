#include "app/teashop/BackendScriptCommands.h"

#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/hall/AreaManager.h"
#include "game/online/ServerManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;

void BackendScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("backend", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 3);
    const std::string& what = a.text(0);
    if (!r.running()) throw engine::ScriptFailure("backend " + what + ": the game is not running");
    ServerManager* server = ServerManager::instance();
    auto onOff = [&a](const char* on, const char* off) {
      if (a.text(1) == on) return true;
      if (a.text(1) != off) a.Fail(std::string("expected ") + on + " or " + off + ", found '" + a.text(1) + "'");
      return false;
    };
    if (what == "login") {
      a.Expect(2, 2);
      server->m_isPlayfabLogin = onOff("on", "off");
    } else if (what == "cloud") {
      a.Expect(2, 2);
      server->m_cloudSaveFails = !onOff("ok", "fail");
    } else if (what == "notice") {
      a.Expect(3, 3);
      server->m_dicNotic.emplace_back(a.text(1), a.text(2));
    } else {
      a.Fail("expected login, cloud or notice, found '" + what + "'");
    }
  }, "backend login|cloud|notice ...");

  runner.commands().AddCheck("swipe", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "swipe " + a.text(0);
    if (a.text(0) != "locked" && a.text(0) != "free") a.Fail("expected locked or free, found '" + a.text(0) + "'");
    if (!r.running()) return engine::ScriptCheckResult::Fail(want, "(the game is not running)");
    const std::string found = AreaManager::instance()->m_isMoveable ? "free" : "locked";
    return found == a.text(0) ? engine::ScriptCheckResult::Pass() : engine::ScriptCheckResult::Fail(want, found);
  }, "check swipe locked|free");
}

}  // namespace game
