// The doll-accessory draw: the rank a roll gives, when a table note lets an accessory be drawn, the
// fallback to a rank that has candidates, the reel's bound, and a draw that pays only when it can give.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/store/DollAccDraw.h"
#include "game/store/DollAccShopLayout.h"
#include "game/store/UI_DollAccShop.h"
#include "game/store/UI_DollAccShop_Percent.h"
#include "game/store/UI_DollAcc_Category.h"
#include "tests/game/StoreFixture.h"

namespace {

using game::DollAccDraw;
using Codes = std::vector<int>;

// The cases are the first and last roll of each rank. The widths are 81, 150, 170, 200, 200 and
// 199, so the running sums are 81, 231, 401, 601, 801 and 1000; a roll belongs to the first rank
// whose sum is greater than it. Roll 230 is still A, 231 is B.
TEST(DollAccDrawRank, RollsFallInTheRunningSumsOfTheWidths) {
  struct Case {
    int roll;
    const char* rank;
  } cases[] = {{0, "S"},   {80, "S"},  {81, "A"},  {230, "A"}, {231, "B"}, {400, "B"},
               {401, "C"}, {600, "C"}, {601, "D"}, {800, "D"}, {801, "E"}, {999, "E"}};
  for (const Case& c : cases) EXPECT_STREQ(DollAccDraw::kRankNames[DollAccDraw::Rank_Of(c.roll)], c.rank) << c.roll;
  // S holds 81 of the 1000 rolls and E 199.
  int s = 0, e = 0;
  // Ranks are indexes from 0 for S to 5 for E, and each comparison adds one when it is true.
  for (int roll = 0; roll < 1000; ++roll) {
    s += DollAccDraw::Rank_Of(roll) == 0;
    e += DollAccDraw::Rank_Of(roll) == 5;
  }
  EXPECT_EQ(s, 81);
  EXPECT_EQ(e, 199);
}

// A note is empty, a season name, one first day, or a first and an end day joined by a slash. Its
// days have two-digit years while today has four, so "240105" is compared as 20240105. A single
// day has no end: from then on the accessory can be drawn. Text that is neither the running season
// nor a date never qualifies.
TEST(DollAccDrawNote, DatesWindowsAndTheSeason) {
  struct Case {
    const char* note;
    int today;
    bool drawn;
  } cases[] = {
      {"", 20240101, true},
      {"SP_2401", 20240101, true},          // the running season
      {"SP_2312", 20240101, false},         // another season reads as no date
      {"240101/240108", 20231231, false},
      {"240101/240108", 20240101, true},
      {"240101/240108", 20240107, true},
      {"240101/240108", 20240108, false},   // the end day is outside
      {"x/240108", 20240105, false},        // a first day that is no number
      {"240105", 20240104, false},
      {"240105", 20240105, true},
      {"soon", 20990101, false},
  };
  for (const Case& c : cases) EXPECT_EQ(DollAccDraw::Note_Qualifies(c.note, "SP_2401", c.today), c.drawn) << c.note << " " << c.today;
}

TEST(DollAccDrawRank, AnEmptyRankFallsTowardTheRarestThenTheCommonest) {
  // Builds a candidate lookup in which just the given ranks have a code. The set is captured by
  // copy because the returned function outlives the parameter.
  auto only = [](std::set<int> ranks) {
    return [ranks](int rank) { return ranks.count(rank) ? Codes{100 + rank} : Codes{}; };
  };
  struct Case {
    const char* what;
    int rolled;
    std::set<int> filled;
    std::optional<int> drawn;
  } cases[] = {
      {"the rolled rank has some", 3, {0, 3, 5}, 3},
      {"no D turns D into C, never E", 4, {2, 3, 5}, 3},
      {"only worse ranks left", 2, {4, 5}, 4},
      {"nothing at all", 1, {}, std::nullopt},
  };
  // The search starts at the rolled rank, walks down the indexes to 0, and only then tries the
  // higher ones. Rolled 4 with 2, 3 and 5 filled gives 3; rolled 2 with 4 and 5 filled finds
  // nothing at 1 or 0 and ends at 4. With no rank filled there is no result, which the caller has
  // to handle.
  for (const Case& c : cases) EXPECT_EQ(DollAccDraw::Rank_WithCandidates(c.rolled, only(c.filled)), c.drawn) << c.what;
}

TEST(DollAccDrawReel, AlwaysTwentyThreeEntriesWithThePrizeAtTwenty) {
  int next = 0;
  auto pick = [&next](int n) { return (next++ * 7) % n; };
  Codes many;
  for (int code = 1; code <= 40; ++code) many.push_back(code);
  struct Case {
    const char* what;
    Codes qualifying;
    bool distinct;
  } cases[] = {
      {"enough to be distinct", many, true},
      {"three qualify: repeats, and the fill ends", {5, 6, 7}, false},
      {"none qualify: the prize fills it", {}, false},
  };
  for (const Case& c : cases) {
    // The prize code 99 is in none of the qualifying lists, so finding it anywhere but at index 20
    // means the filler was chosen wrongly, except where nothing qualifies.
    const Codes reel = DollAccDraw::Make_Reel(DollAccDraw::kReelLength, 99, c.qualifying, pick);
    ASSERT_EQ(reel.size(), 23u) << c.what;
    EXPECT_EQ(reel[20], 99) << c.what;
    Codes others = reel;
    // Taking the prize out leaves 22 fillers. Forty codes are enough to keep them distinct; three
    // codes have to repeat, and the fill must still come to an end.
    others.erase(others.begin() + 20);
    for (int code : others) {
      if (c.qualifying.empty()) {
        EXPECT_EQ(code, 99) << c.what;
      } else {
        EXPECT_NE(std::find(c.qualifying.begin(), c.qualifying.end(), code), c.qualifying.end()) << c.what;
      }
    }
    if (c.distinct) {
      EXPECT_EQ(std::set<int>(others.begin(), others.end()).size(), others.size()) << c.what;
    }
  }
}

// The text is rounded, not cut, and carries no trailing zeros: 8/3 ends in 7 at the fifth decimal,
// and 20 shows no decimal point.
TEST(DollAccDrawPercent, ChancesShowAtMostFiveDecimals) {
  EXPECT_EQ(game::UI_DollAccShop_Percent::PercentText(8.0f / 3.0f), "2.66667");
  EXPECT_EQ(game::UI_DollAccShop_Percent::PercentText(20.0f), "20");
  EXPECT_EQ(game::UI_DollAccShop_Percent::PercentText(7.5f), "7.5");
}

// The screen over the real catalogue, its category rows replaced by the test's own.
class DollAccDrawScreenTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The base SetUp has to run first, as the screen is built on what it prepares. The balances
    // set afterwards are fixed so that the tests can check exact amounts.
    screen_ = game::DollAccShopLayout::Build(parent);
    screen_->gameObject()->SetActive(true);
    items_->Dollar(100000);
    items_->Heart(100);
  }
  // The category's rows: code and note, every one of rank C.
  void Rows(game::UI_DollAccShop::TYPE type, std::vector<std::pair<int, std::string>> rows) {
    game::UI_DollAcc_Category* category = screen_->CategoryButton(type);
    // The dictionary and the code list describe the same rows, so both are emptied and refilled
    // together; a code in only one of them would leave the category inconsistent.
    category->m_typeDollDecoDict.clear();
    category->m_codeList.clear();
    for (auto& [code, note] : rows) {
      game::RandomDolldecoData row;
      row.itemcode = std::to_string(code);
      // With a single rank filled, the fallback between ranks leads to C whatever is rolled, so
      // results do not depend on the roll.
      row.rate = "C";
      row.note = note;
      category->m_typeDollDecoDict[code] = row;
      category->m_codeList.push_back(code);
    }
  }
  int Count(const std::string& name) { return Info(name)->m_iItemCount; }

  game::UI_DollAccShop* screen_ = nullptr;
};

TEST_F(DollAccDrawScreenTest, NothingToDrawTodayChargesNothing) {
  // The clock reads 5 January 2025; both accessories come later.
  Rows(game::UI_DollAccShop::TYPE::head, {{8401, "250201"}, {8403, "250110/250120"}});
  // The category is chosen after its rows are replaced, so the click already sees the test's rows.
  screen_->CategoryButton(game::UI_DollAccShop::TYPE::head)->OnClick();
  // The count is taken before the draw and compared afterwards, so the test does not depend on how
  // many tickets the fixture starts with.
  const int tickets = Count("MagicTag");
  screen_->OnClick_Buy();
  EXPECT_EQ(items_->Heart(), 100);
  EXPECT_EQ(Count("MagicTag"), tickets);
  EXPECT_EQ(Count("head_d_16"), 0);
  EXPECT_EQ(Count("ribbon_pink"), 0);
}

TEST_F(DollAccDrawScreenTest, ADrawPaysOnceAndGivesThePrizeAndATicketAtOnce) {
  // On 5 January 2025 the note "250201" is still to come, which leaves 8401 as the one candidate
  // and makes the prize predictable.
  Rows(game::UI_DollAccShop::TYPE::all, {{8401, ""}, {8403, "250201"}});
  screen_->CategoryButton(game::UI_DollAccShop::TYPE::all)->OnClick();
  const int tickets = Count("MagicTag");
  screen_->OnClick_Buy();
  // This category is paid in dollars, 15000 a draw. Payment, ticket and prize are all checked
  // straight after the click, with no frame stepped, so none of them may wait for the reel to
  // finish.
  EXPECT_EQ(items_->Dollar(), 100000 - 15000);
  EXPECT_EQ(Count("MagicTag"), tickets + 1);
  // Only the accessory that qualifies today can be the prize.
  EXPECT_EQ(Count("head_d_16"), 1);
  EXPECT_EQ(Count("ribbon_pink"), 0);
}

TEST_F(DollAccDrawScreenTest, TooLittleMoneyDrawsNothing) {
  // The accessory's empty note lets it be drawn on any day, so the low heart balance is the one
  // thing that can stop this draw. The balance must then stay at 19, with no part of the price
  // taken.
  items_->Heart(19);
  Rows(game::UI_DollAccShop::TYPE::etc, {{8407, ""}});
  screen_->CategoryButton(game::UI_DollAccShop::TYPE::etc)->OnClick();
  screen_->OnClick_Buy();
  EXPECT_EQ(items_->Heart(), 19);
  EXPECT_EQ(Count("wing_angel"), 0);
}

}  // namespace
