/*
 * Tests the rules that decide which furniture the item list, the deco shop, the filters and the
 * season view show. The rules work on plain values: Row() makes the facts of one item and Day()
 * the season and dates, so no manager or table file is needed. The first test puts single items
 * through both lists, the second puts a list of codes through the filters and the season view with
 * a lookup function.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/interior/InteriorShopRules.h"

namespace {

using game::InteriorShopRules;
using Facts = InteriorShopRules::Facts;
using Filter = InteriorShopRules::Filter;

// The current season SP_2405, the game day 2024-05-10, the device's date 2025-04-01 unless told.
InteriorShopRules::Day Day(int localDate = 20250401) {
  // The game day and the device's date are separate on purpose: date notes are compared with the
  // first, the foolsday goods with the second.
  InteriorShopRules::Day day;
  day.currentSeason = "SP_2405";
  day.today = 20240510;
  day.localDate = localDate;
  // Stands in for the season comparison. An empty note passes, a word fails, and a season passes
  // up to and including the current one: 2211 <= 2405 holds, 2501 <= 2405 does not. The SP_ check
  // must come before std::stoi, which throws on text without a number.
  day.isPrevSeason = [](const std::string& note) {
    if (note.empty()) return true;
    if (note.rfind("SP_", 0) != 0) return false;
    return std::stoi(note.substr(3)) <= 2405;
  };
  return day;
}

// Sets hasRow, so a bare Facts{} remains the case of an item without a shop row. The default price
// is neither empty nor "0", which makes the item one that is for sale.
Facts Row(std::string type, std::string note, int count, std::string name = "funiture_x", std::string price = "100") {
  Facts f;
  f.hasRow = true;
  f.priceType = std::move(type);
  f.note = std::move(note);
  f.count = count;
  f.variableName = std::move(name);
  f.price = std::move(price);
  return f;
}

TEST(InteriorShopRulesTest, TheItemListAndTheDecoShopListWhatTheSeasonAndTheDayAllow) {
  // The two lists part only for event and foolsday goods: unowned and out of their time, these are
  // missing from the item list but still in the deco shop.
  const struct {
    const char* what;
    Facts facts;
    int localDate;
    bool item;
    bool deco;
  } cases[] = {
      {"no shop row", Facts{}, 20250401, false, false},
      {"plain dollar item", Row("dollar", "", 0), 20250101, true, true},
      {"kitty unowned", Row("heart", "", 0, "deco_kitty"), 20250101, false, false},
      {"kitty owned", Row("heart", "", 1, "deco_kitty"), 20250101, true, true},
      {"event unowned: only the item list waits for it", Row("event", "", 0), 20250101, false, true},
      {"event owned", Row("event", "", 2), 20250101, true, true},
      {"foolsday on 1 April 2025", Row("foolsday", "", 0), 20250401, true, true},
      {"foolsday a day later", Row("foolsday", "", 0), 20250402, false, true},
      {"foolsday owned", Row("foolsday", "", 1), 20250402, true, true},
      {"earlier season, owned", Row("heart", "SP_2211", 1), 20250101, true, true},
      {"earlier season, unowned", Row("heart", "SP_2211", 0), 20250101, false, false},
      {"later season, owned", Row("heart", "SP_2501", 1), 20250101, false, false},
      {"note of the current season", Row("heart", "SP_2405", 0), 20250101, true, true},
      {"date note today", Row("dollar", "20240510", 0), 20250101, true, true},
      {"date note a day earlier", Row("dollar", "20240509", 0), 20250101, false, false},
      {"date note a day earlier, owned", Row("dollar", "20240509", 1), 20250101, true, true},
      {"season goods of this season, unowned", Row("sesson", "SP_2405", 0), 20250101, false, false},
      {"season goods of this season, owned", Row("sesson", "SP_2405", 1), 20250101, true, true},
      {"season goods of an earlier season, owned", Row("sesson", "SP_2306", 1), 20250101, true, true},
      {"season goods without a season", Row("sesson", "", 0), 20250101, false, false},
      {"a word note", Row("heart", "halloween", 0), 20250101, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InteriorShopRules::ItemList(c.facts, Day(c.localDate)), c.item) << c.what;
    EXPECT_EQ(InteriorShopRules::DecoShop(c.facts, Day(c.localDate)), c.deco) << c.what;
  }
}

TEST(InteriorShopRulesTest, FiltersAndTheSeasonViewRebuildFromTheSourceInOrder) {
  std::map<int, Facts> table = {
      {1, Row("dollar", "", 2)},          {2, Row("heart", "", 0, "x", "")}, {3, Row("dollar", "SP_2405", 0)},
      {4, Row("sesson", "SP_2306", 1, "y", "0")}, {5, Row("sesson", "SP_2306", 0, "z", "0")},
  };
  Facts noItem;  // code 6: a shop row but no item
  noItem.hasRow = true;
  table[6] = noItem;
  // An unknown code gives empty facts. The count() check keeps operator[] from adding an entry to
  // the table.
  auto facts = [&table](int code) { return table.count(code) ? table[code] : Facts{}; };
  // Deliberately not in ascending order, so a result sorted by code, or taken in the map's order,
  // would fail.
  const std::vector<int> source = {5, 4, 3, 2, 1, 6};
  EXPECT_EQ(InteriorShopRules::Filtered(source, Filter::EVERYTHING, facts), (std::vector<int>{5, 4, 3, 2, 1}));
  // Code 4 is held once and code 1 twice; the rest have a count of 0.
  EXPECT_EQ(InteriorShopRules::Filtered(source, Filter::SOMETHING_HAVE, facts), (std::vector<int>{4, 1}));
  EXPECT_EQ(InteriorShopRules::Filtered(source, Filter::SOMETHING_HAVENT, facts), (std::vector<int>{5, 3, 2}));
  // Not for sale is an empty or "0" price, whatever the price type.
  EXPECT_EQ(InteriorShopRules::Filtered(source, Filter::SOMETHING_UNSALE, facts), (std::vector<int>{5, 4, 2}));
  // The current season lists all of its items, an earlier one only the owned.
  EXPECT_EQ(InteriorShopRules::Season(source, "SP_2405", Day(), facts), (std::vector<int>{3}));
  // Codes 4 and 5 both belong to this season, but only 4 is held.
  EXPECT_EQ(InteriorShopRules::Season(source, "SP_2306", Day(), facts), (std::vector<int>{4}));
  EXPECT_TRUE(InteriorShopRules::Filtered({}, Filter::EVERYTHING, facts).empty());
}

}  // namespace
