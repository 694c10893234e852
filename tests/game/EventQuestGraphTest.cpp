/*
 * Feeds small hand-made quest tables to EventQuestGraph::Build and checks which rows survive,
 * which are left out and why. The successor lists Build returns then go to Next, which draws one
 * following quest, and to Walk, which repeats the draw until a quest has no successor or the bound
 * is reached. The tests pass the draw in as a function, so each path is fixed. The last test hands
 * in successor lists written by hand, because it needs shapes such as a loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/quest/EventQuestGraph.h"

namespace {

using game::EventQuestGraph;
using game::questData;

// The two ways of having no prerequisite differ here: {""} marks a quest that opens the event,
// while {} stands for a row without any entry, which Build is expected to skip.
questData Row(const std::string& code, std::vector<std::string> require) {
  questData row;
  row.code = code;
  row.kind = "SummerEventQuest";
  row.require = std::move(require);
  return row;
}

// Keeps the order of built.skipped, so comparing the result with a case's list checks the order as
// well as the codes.
std::vector<std::string> SkippedCodes(const EventQuestGraph::Built& built) {
  std::vector<std::string> codes;
  for (const auto& bad : built.skipped) codes.push_back(bad.code);
  return codes;
}

TEST(EventQuestGraphTest, RowsThatCannotBeReachedSafelyAreLeftOutWithTheirReason) {
  struct Case {
    const char* name;
    std::vector<questData> rows;
    std::vector<std::string> kept;
    std::vector<std::string> skipped;
    const char* reason;  // of the first skipped row
  };
  // The reason is matched as a substring and for the first skipped row only. In the cycle of two,
  // B needs C and C needs B, so B is first and must mention "cycle"; D falls with them because it
  // needs C.
  const Case cases[] = {
      {"a sound chain with a branch that joins again",
       {Row("A", {""}), Row("B", {"A"}), Row("C", {"A"}), Row("D", {"B", "C"})},
       {"A", "B", "C", "D"}, {}, ""},
      {"a Require naming no event quest",
       {Row("A", {""}), Row("B", {"MQuest_0001"}), Row("C", {"B"})},
       {"A"}, {"B", "C"}, "no quest of this event"},
      {"one good and one missing prerequisite",
       {Row("A", {""}), Row("B", {"A", "Gone"})},
       {"A"}, {"B"}, "\"Gone\""},
      {"a quest that requires itself",
       {Row("A", {""}), Row("B", {"B"})},
       {"A"}, {"B"}, "cycle"},
      {"a cycle of two, and a quest behind it",
       {Row("A", {""}), Row("B", {"A", "C"}), Row("C", {"B"}), Row("D", {"C"})},
       {"A"}, {"B", "C", "D"}, "cycle"},
      {"no Require column at all",
       {Row("A", {""}), Row("B", {})},
       {"A"}, {"B"}, "no Require entry"},
      {"no first quest", {Row("A", {"B"}), Row("B", {"A"})}, {}, {"A", "B"}, "cycle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Build takes pointers to rows. They point into the case itself, which outlives the call and
    // the checks on its result.
    std::vector<const questData*> rows;
    for (const questData& row : c.rows) rows.push_back(&row);
    const EventQuestGraph::Built built = EventQuestGraph::Build(rows);
    EXPECT_EQ(built.kept, c.kept);
    EXPECT_EQ(SkippedCodes(built), c.skipped);
    // A case that skips nothing has no front() to read, and calling it on an empty vector would be
    // undefined.
    if (!c.skipped.empty()) {
      EXPECT_NE(built.skipped.front().reason.find(c.reason), std::string::npos) << built.skipped.front().reason;
    }
    // Nothing left out is ever drawn: no successor list names it.
    for (const auto& [before, after] : built.successors) {
      // A count of exactly 1 means that the successor is a kept quest and that the kept list names
      // it once.
      for (const std::string& code : after) EXPECT_EQ(std::count(c.kept.begin(), c.kept.end(), code), 1) << code;
    }
  }
}

TEST(EventQuestGraphTest, TheWalkFollowsTheDrawnSuccessorsToAQuestWithNone) {
  const std::vector<questData> table = {Row("A", {""}), Row("B", {"A"}), Row("C", {"A"}), Row("D", {"B", "C"}),
                                        Row("E", {"D"})};
  std::vector<const questData*> rows;
  for (const questData& row : table) rows.push_back(&row);
  const EventQuestGraph::Built built = EventQuestGraph::Build(rows);
  // A draw function receives the length of the successor list and returns an index into it.
  const auto first = [](int) { return 0; };
  const auto last = [](int size) { return size - 1; };
  EXPECT_EQ(EventQuestGraph::Next(built.successors, "", first), "A");
  // After A come B and C. Index 0 takes B, then D, then E, where the walk ends; the starting quest
  // is not part of the result. The last-index draw below differs only in the first step, taking C.
  EXPECT_EQ(EventQuestGraph::Walk(built.successors, "A", first, 10), (std::vector<std::string>{"B", "D", "E"}));
  EXPECT_EQ(EventQuestGraph::Walk(built.successors, "A", last, 10), (std::vector<std::string>{"C", "D", "E"}));
  // From the middle, and from the end or nothing.
  EXPECT_EQ(EventQuestGraph::Walk(built.successors, "D", first, 10), (std::vector<std::string>{"E"}));
  // The empty code gives different results in the two calls: Next draws an opening quest from it,
  // but Walk returns nothing.
  EXPECT_TRUE(EventQuestGraph::Walk(built.successors, "E", first, 10).empty());
  EXPECT_TRUE(EventQuestGraph::Walk(built.successors, "", first, 10).empty());
  // A draw outside the list falls back to its first member instead of reading past it.
  EXPECT_EQ(EventQuestGraph::Next(built.successors, "A", [](int size) { return size; }), "B");
}

TEST(EventQuestGraphTest, AQuestListedTwiceIsDrawnByEitherPlaceAndALoopStillEnds) {
  // B stands at indexes 0 and 2 and C at 1, so an even draw would pick B two times out of three.
  // Duplicates must therefore stay in the list.
  EventQuestGraph::Successors successors{{"", {"A"}}, {"A", {"B", "C", "B"}}};
  EXPECT_EQ(EventQuestGraph::Next(successors, "A", [](int) { return 2; }), "B");
  EXPECT_EQ(EventQuestGraph::Next(successors, "A", [](int) { return 1; }), "C");
  // Lists not built by Build can still hold a loop; the walk stops at its bound.
  EventQuestGraph::Successors loop{{"A", {"B"}}, {"B", {"A"}}};
  // The walk goes B, A, B and stops because the bound of 3 is reached, not because the quests run
  // out.
  EXPECT_EQ(EventQuestGraph::Walk(loop, "A", [](int) { return 0; }, 3).size(), 3u);
}

}  // namespace
