#include "app/teashop/BackendScriptCommands.h"

#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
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
}

}  // namespace game
