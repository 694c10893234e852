// The scenario runner's commands and checks by name, so the game can add its own beside the built-in ones.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/ScriptArgs.h"
#include "engine/script/ScriptParser.h"

namespace engine {

class ScenarioRunner;

// The answer of a check: whether it holds, and for the report what was expected and what was found.
struct ScriptCheckResult {
  bool ok = false;
  std::string expected;
  std::string found;
  static ScriptCheckResult Pass() { return {true, {}, {}}; }
  static ScriptCheckResult Fail(std::string expected, std::string found) {
    return {false, std::move(expected), std::move(found)};
  }
};

class ScriptCommandTable {
 public:
  using Command = std::function<void(ScenarioRunner&, const ScriptArgs&)>;
  // A check may be asked many times in a row ("wait until"), so it must not change the game.
  using Check = std::function<ScriptCheckResult(ScenarioRunner&, const ScriptArgs&)>;

  // A later registration under the same name replaces the earlier one.
  void AddCommand(const std::string& name, Command fn, std::string usage = {});
  void AddCheck(const std::string& name, Check fn, std::string usage = {});
  bool HasCommand(std::string_view name) const;
  bool HasCheck(std::string_view name) const;

  // Runs one line; an unknown command fails (ScriptFailure).
  void Run(ScenarioRunner& runner, const ScriptLine& line) const;
  // Evaluates "NAME args..." as a check; an unknown check fails.
  ScriptCheckResult Evaluate(ScenarioRunner& runner, const ScriptArgs& check) const;

  std::vector<std::string> commandNames() const;
  std::vector<std::string> checkNames() const;

 private:
  struct CommandEntry {
    Command fn;
    std::string usage;
  };
  struct CheckEntry {
    Check fn;
    std::string usage;
  };
  std::map<std::string, CommandEntry, std::less<>> commands_;
  std::map<std::string, CheckEntry, std::less<>> checks_;
};

}  // namespace engine
