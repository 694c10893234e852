/*
 * Turns Require entries into lists of successors and draws random chains from them. Build keeps
 * the rows whose prerequisites can all be traced back to an empty entry and gives a reason for
 * each row it leaves out. Next picks one successor through the caller's draw function, and Walk
 * repeats Next until a quest has none or the limit is met. No state is held between calls.
 */
#include "game/quest/EventQuestGraph.h"

#include <set>

namespace game {

namespace {

// Whether the row can reach itself through Require entries among the rows left out.
bool OnCycle(const std::string& start, const std::map<std::string, const questData*>& left) {
  // Searches backwards through Require. The seen set ends the search even when it runs into a
  // cycle that start is not part of.
  std::set<std::string> seen;
  std::vector<std::string> open{start};
  while (!open.empty()) {
    const std::string code = open.back();
    open.pop_back();
    auto row = left.find(code);
    if (row == left.end()) continue;
    for (const std::string& before : row->second->require) {
      if (before == start) return true;
      if (seen.insert(before).second) open.push_back(before);
    }
  }
  return false;
}

std::string Reason(const questData& row, const std::set<std::string>& codes,
                   const std::map<std::string, const questData*>& left) {
  // The first matching reason wins. If A and B require each other and C requires A, then A and B
  // lie on a cycle and C follows a left-out quest.
  if (row.require.empty()) return "has no Require entry, so nothing leads to it";
  for (const std::string& before : row.require) {
    if (!before.empty() && codes.count(before) == 0) return "its Require names \"" + before + "\", no quest of this event";
  }
  if (OnCycle(row.code, left)) return "lies on a cycle of Require entries";
  for (const std::string& before : row.require) {
    if (left.count(before) != 0) return "follows the left-out quest " + before;
  }
  return "cannot be reached";
}

}  // namespace

EventQuestGraph::Built EventQuestGraph::Build(const std::vector<const questData*>& rows) {
  std::set<std::string> codes;
  for (const questData* row : rows) codes.insert(row->code);

  // A row is sound once every quest it names is; rounds go on while one more row turns sound.
  std::set<std::string> sound;
  bool grew = true;
  // Rows may come in any order. Given C after B, B after A and A with an empty entry, the rounds
  // add A, then B, then C, and a fourth finds nothing and ends the loop.
  while (grew) {
    grew = false;
    for (const questData* row : rows) {
      if (sound.count(row->code) != 0 || row->require.empty()) continue;
      bool ready = true;
      for (const std::string& before : row->require) ready = ready && (before.empty() || sound.count(before) != 0);
      // The insert stands first so that a grew already true cannot short-circuit it away.
      if (ready) grew = sound.insert(row->code).second || grew;
    }
  }

  Built built;
  std::map<std::string, const questData*> left;
  for (const questData* row : rows) {
    if (sound.count(row->code) == 0) left[row->code] = row;
  }
  for (const questData* row : rows) {
    if (sound.count(row->code) == 0) {
      built.skipped.push_back({row->code, Reason(*row, codes, left)});
      continue;
    }
    built.kept.push_back(row->code);
    // A row with two prerequisites is listed under both, so a walk reaches it through either one.
    for (const std::string& before : row->require) built.successors[before].push_back(row->code);
  }
  return built;
}

std::string EventQuestGraph::Next(const Successors& successors, const std::string& code,
                                  const std::function<int(int)>& draw) {
  auto list = successors.find(code);
  if (list == successors.end() || list->second.empty()) return "";
  const int size = static_cast<int>(list->second.size());
  const int index = draw(size);
  return list->second[static_cast<size_t>(index >= 0 && index < size ? index : 0)];
}

std::vector<std::string> EventQuestGraph::Walk(const Successors& successors, const std::string& start,
                                               const std::function<int(int)>& draw, size_t limit) {
  std::vector<std::string> chain;
  if (start.empty()) return chain;
  std::string code = start;
  while (chain.size() < limit) {
    code = Next(successors, code, draw);
    if (code.empty()) break;
    chain.push_back(code);
  }
  return chain;
}

}  // namespace game
