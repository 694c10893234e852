/*
 * Checks the draw of an adventure's reward with scripted rolls, and the rule by which a material
 * counts as on sale. Row fills a table row, ScriptedRoll answers the rolls and notes what was
 * asked, and Draw hands both to AdventureReward::Draw with a lookup that turns "i7" into code 7. A
 * script has to list its answers in the order in which the draw asks for them. Several tests look
 * for a log message, so they empty the recent log before each draw.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/AdventureData.h"
#include "game/data/MateriorShopData.h"
#include "game/garden/AdventureReward.h"

namespace {

using game::AdventureData;
using game::AdventureReward;

// Each entry's item is its own code: "i<N>" is code N.
int CodeOf(const std::string& name) { return name.size() > 1 && name[0] == 'i' ? std::stoi(name.substr(1)) : -1; }

// Rolls answered from a list; once it runs out, the lowest value.
struct ScriptedRoll {
  std::deque<int> values;
  // Every range asked for, including those answered after the script has run out.
  std::vector<std::pair<int, int>> asked;
  // The upper limit is exclusive, as the checks show. A scripted value outside the range asked for
  // fails the test, which catches a script that has slipped out of step with the draw.
  int operator()(int min, int max) {
    asked.emplace_back(min, max);
    if (values.empty()) return min;
    const int v = values.front();
    values.pop_front();
    EXPECT_GE(v, min);
    EXPECT_LT(v, max);
    return v;
  }
};

// Takes up to five entries; the missing ones become an empty name with no count, which the draw
// treats as an empty entry.
AdventureData Row(std::vector<std::pair<std::string, std::vector<std::string>>> entries) {
  AdventureData row;
  row.code = "Adventure_Test";
  entries.resize(5);
  // The row has separate fields for its entries, so these pointers let the loop fill them by
  // index.
  std::string* names[] = {&row.gainitem1, &row.gainitem2, &row.gainitem3, &row.gainitem4, &row.gainitem5};
  std::vector<std::string>* counts[] = {&row.gainitem1count, &row.gainitem2count, &row.gainitem3count,
                                        &row.gainitem4count, &row.gainitem5count};
  for (size_t i = 0; i < 5; ++i) {
    *names[i] = entries[i].first;
    *counts[i] = entries[i].second;
  }
  return row;
}

AdventureReward::Drawn Draw(const AdventureData& row, ScriptedRoll& roll, bool capybara = false,
                            const AdventureReward::Pools& pools = {}) {
  // The lambda refers to the caller's object, so the answers used up and the ranges asked can be
  // read back after the draw.
  AdventureReward::Roll r = [&roll](int min, int max) { return roll(min, max); };
  return AdventureReward::Draw(row, capybara, pools, r, CodeOf);
}

const std::vector<std::string> kOne{"1"};

// ---- which entries a reward holds ----

TEST(AdventureRewardDraw, EntryTwoSetHoldsEntriesOneTwoAndOneWeightedPick) {
  // One roll over the weights 48, 49 and 3 of entries 3 to 5.
  const struct {
    // The weights add up in entry order: 0 to 47 is entry 3, 48 to 96 entry 4, and 97 to 99 entry
    // 5. The cases take both ends of each span.
    int roll;
    int entry;
  } cases[] = {{0, 3}, {47, 3}, {48, 4}, {96, 4}, {97, 5}, {99, 5}};
  const AdventureData row = Row({{"i1", kOne}, {"i2", kOne}, {"i3", kOne}, {"i4", kOne}, {"i5", kOne}});
  for (const auto& c : cases) {
    ScriptedRoll roll{{c.roll}};
    const AdventureReward::Drawn drawn = Draw(row, roll);
    EXPECT_EQ(drawn.codes, (std::vector<int>{1, 2, c.entry})) << "roll " << c.roll;
    // A single number as count asks for no roll, so the weighted pick is the last one noted.
    EXPECT_EQ(roll.asked.back(), (std::pair<int, int>{0, 100}));
  }
}

TEST(AdventureRewardDraw, EntryTwoEmptyTakesTwoDifferentWeightedEntries) {
  // Entries 3 and 4 only: the first pick rolls over 48 + 49, the second has entry 4 (or 3) left.
  const AdventureData row = Row({{"i1", kOne}, {"", {}}, {"i3", kOne}, {"i4", kOne}});
  // Entry 5 is empty, so its weight of 3 is left out of the total of 97. A picked entry leaves
  // with its weight: after entry 3 the second roll covers 49, after entry 4 it covers 48.
  const struct {
    int first;
    std::vector<int> codes;
  } cases[] = {{0, {1, 3, 4}}, {47, {1, 3, 4}}, {48, {1, 4, 3}}, {96, {1, 4, 3}}};
  for (const auto& c : cases) {
    ScriptedRoll roll{{c.first, 0}};
    const AdventureReward::Drawn drawn = Draw(row, roll);
    EXPECT_EQ(drawn.codes, c.codes) << "first roll " << c.first;
    ASSERT_EQ(roll.asked.size(), 2u);
    EXPECT_EQ(roll.asked[0], (std::pair<int, int>{0, 97}));
    EXPECT_EQ(roll.asked[1].second, c.first < 48 ? 49 : 48);
  }
}

TEST(AdventureRewardDraw, ARowShortOfEntriesEndsTheDrawAndLogsTheRow) {
  // Running out of entries keeps what was drawn so far; even a row with nothing in it gives an
  // empty reward and a log line.
  const struct {
    const char* what;
    AdventureData row;
    std::vector<int> codes;
  } cases[] = {
      {"entry 2 empty, one weighted entry", Row({{"i1", kOne}, {"", {}}, {"", {}}, {"", {}}, {"i5", kOne}}), {1, 5}},
      {"entries 3 to 5 empty", Row({{"i1", kOne}, {"i2", kOne}}), {1, 2}},
      {"nothing at all", Row({}), {}},
  };
  for (const auto& c : cases) {
    engine::Log::ClearRecent();
    ScriptedRoll roll;
    EXPECT_EQ(Draw(c.row, roll).codes, c.codes) << c.what;
    EXPECT_TRUE(engine::Log::Contains("AdventureReward: Adventure_Test has no reward entry left")) << c.what;
  }
}

// ---- counts ----

TEST(AdventureRewardDraw, CountsAreOneNumberOrARangeAndTheCapybaraDoublesThem) {
  // Both ends of a range can come up, so "2" to "5" asks for a roll from 2 to below 6. The
  // capybara doubles the rolled number, 4 to 8, and does not widen the range.
  const struct {
    std::vector<std::string> count;
    bool capybara;
    std::deque<int> rolls;
    int expected;
  } cases[] = {
      {{"3"}, false, {}, 3},       {{"3"}, true, {}, 6},        {{"2", "5"}, false, {2}, 2},
      {{"2", "5"}, false, {5}, 5}, {{"2", "5"}, true, {4}, 8},  {{"7", "7"}, false, {7}, 7},
  };
  for (const auto& c : cases) {
    ScriptedRoll roll{c.rolls};
    const AdventureReward::Drawn drawn = Draw(Row({{"i1", c.count}}), roll, c.capybara);
    ASSERT_EQ(drawn.counts.size(), 1u);
    EXPECT_EQ(drawn.counts[0].second, c.expected) << c.count[0] << (c.capybara ? " with the capybara" : "");
    if (c.count.size() > 1) {
      // The count of entry 1 is the first roll asked, before any pick among the later entries.
      EXPECT_EQ(roll.asked.front(), (std::pair<int, int>{std::stoi(c.count[0]), std::stoi(c.count[1]) + 1}));
    }
  }
}

TEST(AdventureRewardDraw, AnUnreadableCountGivesNothingForItsEntry) {
  // No count, no number, a range that runs backwards, and a range with an unreadable end. Each
  // drops just its own entry, so entry 2 is still drawn.
  for (const std::vector<std::string>& count : {std::vector<std::string>{}, {"x"}, {"5", "2"}, {"1", "y"}}) {
    engine::Log::ClearRecent();
    ScriptedRoll roll;
    const AdventureReward::Drawn drawn = Draw(Row({{"i1", count}, {"i2", kOne}}), roll);
    EXPECT_EQ(drawn.codes, std::vector<int>{2});
    EXPECT_TRUE(engine::Log::Contains("entry 1 \"i1\" has no readable count"));
  }
}

TEST(AdventureRewardDraw, OneItemDrawnTwiceIsCountedOnceWithTheSumAndListedTwice) {
  // The roll picks entry 3, so all three entries name item 7: the codes keep three places, while
  // the counts hold one line with 2 + 3 + 4 = 9.
  ScriptedRoll roll{{0}};
  const AdventureReward::Drawn drawn = Draw(Row({{"i7", {"2"}}, {"i7", {"3"}}, {"i7", {"4"}}}), roll);
  EXPECT_EQ(drawn.codes, (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(drawn.counts, (std::vector<std::pair<int, int>>{{7, 9}}));
}

// ---- pools ----

TEST(AdventureRewardDraw, PoolEntriesDrawAMemberOfTheirPool) {
  AdventureReward::Pools pools;
  pools.paper = {501, 502, 503};
  pools.seed = {601};
  pools.spKitty = {701, 702};
  // entry 1 paper (member 2), entry 2 seed, then entry 3 "_SP_kitty" (member 1).
  ScriptedRoll roll{{2, 0, 0, 1}};
  // The third value answers the weighted pick that reaches entry 3, and the fourth chooses its
  // member. The pool of one uses up a roll as well, the second value.
  const AdventureReward::Drawn drawn =
      Draw(Row({{"paper", kOne}, {"seed", kOne}, {"_SP_kitty", kOne}}), roll, false, pools);
  EXPECT_EQ(drawn.codes, (std::vector<int>{503, 601, 702}));
}

TEST(AdventureRewardDraw, AnEmptyPoolOrAnUnknownNameGivesNothingAndIsLogged) {
  // The pools are left empty here: "freshleaf" is known as a pool and found empty, while the other
  // names go to the item lookup, which answers -1.
  const struct {
    const char* name;
    const char* log;
  } cases[] = {
      {"freshleaf", "names an empty pool"},
      // The season pools stand only in entries 3 to 5; in entry 1 the name is an item's, and none is.
      {"_SP_doggy", "names no item"},
      {"nothing_here", "names no item"},
  };
  for (const auto& c : cases) {
    engine::Log::ClearRecent();
    ScriptedRoll roll;
    EXPECT_TRUE(Draw(Row({{c.name, kOne}}), roll).codes.empty()) << c.name;
    EXPECT_TRUE(engine::Log::Contains(c.log)) << c.name;
  }
}

// ---- materials on sale ----

TEST(AdventureRewardPools, AMaterialIsOnSaleByItsShopNoteAndPriceType) {
  // Checked for season SP_2 on 27 December 2026. A six-digit note is a first day of sale, so
  // 261227 is already on sale that day and 261228 is not. An event price rules a material out even
  // in its own season.
  const struct {
    const char* what;
    bool hasRow;
    const char* note;
    const char* priceType;
    bool expected;
  } cases[] = {
      {"no shop row", false, "", "dollar", false},
      {"plain row", true, "", "dollar", true},
      {"event price", true, "", "event", false},
      {"this season", true, "SP_2", "dollar", true},
      {"this season, event price", true, "SP_2", "event", false},
      {"another season", true, "SP_1", "dollar", false},
      {"from a day that came", true, "261227", "dollar", true},
      {"from a day to come", true, "261228", "dollar", false},
      {"a date that is no number", true, "26x227", "dollar", false},
  };
  for (const auto& c : cases) {
    game::MateriorShopData row;
    row.note = c.note;
    row.pricetype = c.priceType;
    EXPECT_EQ(AdventureReward::CanDisplay(c.hasRow ? &row : nullptr, "SP_2", 20261227), c.expected) << c.what;
  }
}

}  // namespace
