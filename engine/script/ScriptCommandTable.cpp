/*
 * Maps the first word of a script line to the function that carries it out, with commands and
 * checks in separate tables, so one name may stand in both. Run and Evaluate strip the name and
 * pass on the remaining words with the entry's usage text, which lets an argument failure inside
 * the function show how the line is written. An unknown name throws ScriptFailure, as a bad
 * argument does.
 */
#include "engine/script/ScriptCommandTable.h"

#include <stdexcept>

#include "engine/script/ScriptFailure.h"

namespace engine {

// A second registration under one name would silently replace the first, and the scripts written for
// the first would fail far from the cause.
void ScriptCommandTable::AddCommand(const std::string& name, Command fn, std::string usage) {
  // The throw comes before the assignment, so the first entry stays as it was. It is a logic_error
  // because the mistake lies in the registering code, not in a script.
  if (commands_.count(name)) throw std::logic_error("script command '" + name + "' is registered twice");
  commands_[name] = {std::move(fn), usage.empty() ? name : std::move(usage)};
}

void ScriptCommandTable::AddCheck(const std::string& name, Check fn, std::string usage) {
  if (checks_.count(name)) throw std::logic_error("script check '" + name + "' is registered twice");
  checks_[name] = {std::move(fn), usage.empty() ? "check " + name : std::move(usage)};
}

bool ScriptCommandTable::HasCommand(std::string_view name) const { return commands_.find(name) != commands_.end(); }
bool ScriptCommandTable::HasCheck(std::string_view name) const { return checks_.find(name) != checks_.end(); }

void ScriptCommandTable::Run(ScenarioRunner& runner, const ScriptLine& line) const {
  if (line.words.empty()) return;
  const ScriptWord& name = line.words.front();
  // A quoted word is text and matches no name, so "quit" in quotes is an unknown command.
  auto it = name.quoted ? commands_.end() : commands_.find(name.text);
  if (it == commands_.end()) throw ScriptFailure("unknown command '" + name.text + "'");
  std::vector<ScriptWord> rest(line.words.begin() + 1, line.words.end());
  it->second.fn(runner, ScriptArgs(std::move(rest), it->second.usage));
}

ScriptCheckResult ScriptCommandTable::Evaluate(ScenarioRunner& runner, const ScriptArgs& check) const {
  // A blank line is fine for Run, but a check has to give a result, so an empty one fails.
  if (check.empty()) throw ScriptFailure("missing check name");
  const ScriptWord& name = check.word(0);
  auto it = name.quoted ? checks_.end() : checks_.find(name.text);
  if (it == checks_.end()) throw ScriptFailure("unknown check '" + name.text + "'");
  std::vector<ScriptWord> rest(check.words().begin() + 1, check.words().end());
  return it->second.fn(runner, ScriptArgs(std::move(rest), it->second.usage));
}

std::vector<std::string> ScriptCommandTable::commandNames() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : commands_) out.push_back(name);
  return out;
}

std::vector<std::string> ScriptCommandTable::checkNames() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : checks_) out.push_back(name);
  return out;
}

}  // namespace engine
