// The event quests' Require graph: which quest may follow which, with the rows that cannot take part
// (a Require naming no quest of the event, a cycle) left out, and the bounded walk that draws a chain.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/data/questData.h"

namespace game {

class EventQuestGraph {
 public:
  // Successors by prerequisite; the list under the empty text holds the possible first quests.
  using Successors = std::map<std::string, std::vector<std::string>>;

  struct Skipped {
    std::string code;
    std::string reason;
  };

  struct Built {
    Successors successors;
    // The codes that stay in the graph, in the order given.
    std::vector<std::string> kept;
    std::vector<Skipped> skipped;
  };

  // Links the rows (in table order). A row stays only when each entry of its Require is empty or a row
  // that stays, so every kept row is reached from a first quest and no walk meets a cycle.
  static Built Build(const std::vector<const questData*>& rows);

  // A uniform pick from the successors of the code (a code listed twice is twice as likely); the empty
  // text when it has none. draw(n) gives an index in [0, n).
  static std::string Next(const Successors& successors, const std::string& code, const std::function<int(int)>& draw);

  // The codes after start, each a random successor of the one before, until one has none. The walk stops
  // after limit steps, so a graph that was not built here still cannot hold it.
  static std::vector<std::string> Walk(const Successors& successors, const std::string& start,
                                       const std::function<int(int)>& draw, size_t limit);
};

}  // namespace game
