// The store item button's rules: the price block each kind of item shows, the fever item's growing
// price and description, the tea materials' stock label, the kit's end date, the interior popups and
// the sale refund.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Constant.h"
#include "game/store/StoreItemRules.h"

namespace {

using game::Constant;
using game::StoreItemRules;
using Icon = StoreItemRules::Icon;
using Action = StoreItemRules::Action;

// The price lookup handed to Price_Block. It knows two products, under lower-case names, and an
// empty answer means the store has no price, which the block shows as "Retry".
std::string Pricing(const std::string& product) {
  if (product == "seasonpass") return "₩12,000";
  if (product == "item_heart1") return "₩1,200";
  return "";
}

// The order of the rules matters because a row can fit several. Two prices mean real money even
// with the type "heart", and a free item is shown as free even when 3 are owned. Gold amounts are
// in hundredths, so 9900 reads "99.00", while hearts are shown as they are.
TEST(StoreItemRulesTest, PriceBlockFollowsTheFirstRuleThatApplies) {
  struct Case {
    const char* what;
    std::vector<std::string> prices;
    const char* type;
    int owned;
    const char* name;
    bool currencyShop, listed;
    int rule;
    bool shown;
    Icon icon;
    std::string text;
    bool red, centred, stock;
  } cases[] = {
      {"two prices are real money", {"1.99", "1990"}, "heart", 0, "item_heart1", true, true, 1, true, Icon::None, "₩1,200", false, true, false},
      {"cash of the season pass", {"9.99"}, "cash", 1, "SeasonPass", true, true, 1, true, Icon::None, "₩12,000", false, true, false},
      {"store without the price", {"2.99", "2990"}, "cash", 0, "kit_unknown", true, false, 1, true, Icon::None, "Retry", false, true, false},
      {"free in the currency shop", {"0"}, "dollar", 0, "pack_daily_heart", true, true, 2, false, Icon::Hidden, "toast_0056", true, true, true},
      {"free material", {""}, "dollar", 3, "Water", false, false, 2, true, Icon::Hidden, "toast_0056", true, true, true},
      {"no price list at all", {}, "dollar", 0, "Water", false, false, 2, true, Icon::Hidden, "toast_0056", true, true, true},
      {"gold price", {"9900"}, "dollar", 0, "Lavender_Seed", false, false, 3, true, Icon::Money, "99.00", false, false, false},
      {"heart price", {"150"}, "heart", 0, "item_hint", true, false, 4, true, Icon::Cash, "150", false, false, false},
      {"fever item unowned", {"10000"}, "dollar", 0, "item_buff", true, false, 3, true, Icon::Money, "100.00", false, false, false},
      {"fever item owned grows", {"10000"}, "dollar", 3, "item_buff", true, false, 5, true, Icon::Money, "133.10", false, false, false},
      {"owned goods", {"500"}, "dollar", 1, "Cup2", false, false, 6, true, Icon::Hidden, "system_0061", false, true, true},
      {"owned package keeps its price", {"200"}, "heart", 1, "pack_MyDoll", true, true, 7, true, Icon::Cash, "200", false, false, false},
      {"owned gold goods listed", {"3000"}, "dollar", 2, "item_todaymenu", true, true, 7, true, Icon::Money, "30.00", false, false, false},
      {"owned fever item listed: no growth", {"10000"}, "dollar", 3, "item_buff", true, true, 7, true, Icon::Money, "100.00", false, false, false},
  };
  for (const Case& c : cases) {
    // The fields are filled by position. The last one, listed, decides much for owned goods:
    // item_buff with 3 owned grows to "133.10" under rule 5 when not listed, and stays at "100.00"
    // under rule 7 when listed.
    StoreItemRules::PriceInput in{c.prices, c.type, c.owned, c.name, c.currencyShop, c.listed};
    const StoreItemRules::PriceBlock b = StoreItemRules::Price_Block(in, Pricing);
    EXPECT_EQ(b.rule, c.rule) << c.what;
    EXPECT_EQ(b.shown, c.shown) << c.what;
    EXPECT_EQ(b.icon, c.icon) << c.what;
    EXPECT_EQ(b.text, c.text) << c.what;
    EXPECT_EQ(b.color == Constant::g_colRed, c.red) << c.what;
    // The text is either red or green, so the one flag in the table covers both and a third colour
    // would fail here.
    if (!c.red) {
      EXPECT_TRUE(b.color == Constant::g_colGreen) << c.what;
    }
    EXPECT_EQ(b.centred, c.centred) << c.what;
    EXPECT_EQ(b.stockLabel, c.stock) << c.what;
  }
}

// The growth is compound and the fraction is cut, not rounded. 10000 with 3 owned is 10000 x 1.1 x
// 1.1 x 1.1 = 13310, and 999 with 1 owned is 1098.9, which becomes 1098.
TEST(StoreItemRulesTest, FeverPriceGrowsByATenthInSinglePrecision) {
  EXPECT_EQ(StoreItemRules::Buff_Price(10000, 0), 10000);
  EXPECT_EQ(StoreItemRules::Buff_Price(10000, 3), 13310);
  EXPECT_EQ(StoreItemRules::Buff_Price(10000, 10), 25937);
  EXPECT_EQ(StoreItemRules::Buff_Price(999, 1), 1098);
  // So many owned that the price leaves the money's range: it can never be paid.
  EXPECT_EQ(StoreItemRules::Buff_Price(10000, 400), 2147483647);
  // The time starts at 20 seconds and gains half a second for each one owned. {0} is the time now
  // and {1} the time with one more: 3 owned gives 21.5 and 22, and the whole number is written
  // without a decimal part.
  EXPECT_EQ(StoreItemRules::Buff_Info("{0}s now, {1}s next", 0), "20s now, 20.5s next");
  EXPECT_EQ(StoreItemRules::Buff_Info("{0}s now, {1}s next", 3), "21.5s now, 22s next");
}

// A label needs the tea_mat category and an item that is owned or free. Being on display then
// wins, owning comes next and being free last. So 1 owned and free gives system_0061, while 0
// owned, not free but on display gives no label and leaves the price.
TEST(StoreItemRulesTest, StockLabelOfTeaMaterials) {
  struct Case {
    const char* category;
    int owned;
    bool free, onDisplay;
    const char* code;  // nullptr: the price stays
    engine::Color color;
  } cases[] = {
      {"tea_mat", 0, true, true, "system_0385", Constant::g_colRed},
      {"tea_mat", 0, true, false, "toast_0056", Constant::g_colGrey},
      {"tea_mat", 0, false, true, nullptr, {}},
      {"tea_mat", 0, false, false, nullptr, {}},
      {"tea_mat", 2, false, true, "system_0385", Constant::g_colRed},
      {"tea_mat", 1, true, false, "system_0061", Constant::g_colMain},
      {"harvest", 0, true, true, nullptr, {}},
      {"doll", 3, false, false, nullptr, {}},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.category) + " owned " + std::to_string(c.owned) + (c.free ? " free" : "") +
                             (c.onDisplay ? " on display" : "");
    auto label = StoreItemRules::Stock_Label(c.category, c.owned, c.free, c.onDisplay);
    // The test stops here if a label is there when none is expected or the other way round, so the
    // lines below read neither an empty label nor a null code.
    ASSERT_EQ(label.has_value(), c.code != nullptr) << what;
    if (!label) continue;
    EXPECT_EQ(label->code, c.code) << what;
    EXPECT_TRUE(label->color == c.color) << what;
  }
}

// The date is cut from the first eight digits, so the time of day may be missing, and a shorter
// text gives an empty string, not a broken date. SeasonPass becomes the lower-case name that the
// price lookup knows.
TEST(StoreItemRulesTest, KitDateAndProductNames) {
  EXPECT_EQ(StoreItemRules::Kit_Date("20250115093000"), "~2025/01/15");
  EXPECT_EQ(StoreItemRules::Kit_Date("20250115"), "~2025/01/15");
  EXPECT_EQ(StoreItemRules::Kit_Date("2025"), "");
  EXPECT_EQ(StoreItemRules::Kit_Date(""), "");
  EXPECT_EQ(StoreItemRules::Product_Name("SeasonPass"), "seasonpass");
  EXPECT_EQ(StoreItemRules::Product_Name("kit_heart"), "kit_heart");
}

// An empty price and "0" both count as free, and then the type picks the text. With a price, only
// "dollar" and "heart" lead to a popup. A negative price, one that is not a number, or a price in
// a type such as "event" gives none.
TEST(StoreItemRulesTest, InteriorPopupByStockPriceAndMoney) {
  struct Case {
    int owned;
    const char* price;
    const char* type;
    int money;
    bool outOfSeason;
    const char* code;  // nullptr: no popup
    Action left, context, right;
    bool red;
  } cases[] = {
      {1, "", "sesson", 0, false, "ItemPopup0030", Action::None, Action::Place, Action::None, false},
      {1, "", "dollar", 0, false, "ItemPopup0022", Action::None, Action::Place, Action::None, false},
      {1, "0", "event", 0, false, "ItemPopup0031", Action::None, Action::Place, Action::None, false},
      {1, "0", "foolsday", 0, false, "ItemPopup0034", Action::None, Action::Place, Action::Fools, false},
      {1, "500", "dollar", 499, false, "ItemPopup0013", Action::Sell, Action::Place, Action::Short, true},
      {1, "500", "dollar", 500, true, "ItemPopup0030", Action::Sell, Action::Place, Action::None, false},
      {1, "500", "dollar", 500, false, "ItemPopup0009", Action::Sell, Action::Place, Action::Buy, false},
      {2, "30", "heart", 29, false, "ItemPopup0014", Action::None, Action::Place, Action::Short, true},
      {2, "30", "heart", 30, true, "ItemPopup0030", Action::None, Action::Place, Action::None, false},
      {2, "30", "heart", 99, false, "ItemPopup0010", Action::None, Action::Place, Action::Buy, false},
      {0, "", "heart", 0, false, "ItemPopup0022", Action::None, Action::None, Action::None, false},
      {0, "0", "sesson", 0, false, "ItemPopup0030", Action::None, Action::None, Action::None, false},
      {0, "0", "foolsday", 0, false, "ItemPopup0034", Action::None, Action::None, Action::Fools, false},
      {0, "0", "dollar", 0, false, "ItemPopup0022", Action::None, Action::None, Action::None, false},
      {0, "500", "dollar", 10, false, "ItemPopup0015", Action::None, Action::Place, Action::Short, true},
      {0, "500", "dollar", 500, true, "ItemPopup0012", Action::None, Action::Place, Action::Buy, false},
      {0, "30", "heart", 0, false, "ItemPopup0016", Action::None, Action::Place, Action::Short, true},
      {0, "30", "heart", 30, false, "ItemPopup0012", Action::None, Action::Place, Action::Buy, false},
      {1, "-5", "dollar", 999, false, nullptr, Action::None, Action::None, Action::None, false},
      {1, "500", "event", 999, false, nullptr, Action::None, Action::None, Action::None, false},
      {0, "lots", "dollar", 999, false, nullptr, Action::None, Action::None, Action::None, false},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.owned) + " owned, \"" + c.price + "\" " + c.type + ", money " +
                             std::to_string(c.money) + (c.outOfSeason ? ", out of season" : "");
    // The money is the player's amount in the item's own currency, and having exactly the price is
    // enough: 499 against 500 is Short, 500 is Buy. Sell is offered only for owned goods priced in
    // gold. Out of season takes Buy away from owned goods, but the row with none owned can still
    // buy.
    auto popup = StoreItemRules::Interior_Popup(c.owned, c.price, c.type, c.money, c.outOfSeason);
    // A popup that is present or absent against the table ends the test here, before anything is
    // read from it.
    ASSERT_EQ(popup.has_value(), c.code != nullptr) << what;
    if (!popup) continue;
    EXPECT_EQ(popup->code, c.code) << what;
    EXPECT_EQ(popup->left, c.left) << what;
    EXPECT_EQ(popup->context, c.context) << what;
    EXPECT_EQ(popup->right, c.right) << what;
    EXPECT_EQ(popup->red, c.red) << what;
  }
}

// The part below a whole unit is lost to the player: 30 percent of 999 is 299.7 and gives 299, and
// 12345 gives 3703 from 3703.5.
TEST(StoreItemRulesTest, SaleGivesBackThirtyPercentCutDown) {
  EXPECT_EQ(StoreItemRules::Sell_Refund(10000), 3000);
  EXPECT_EQ(StoreItemRules::Sell_Refund(999), 299);
  EXPECT_EQ(StoreItemRules::Sell_Refund(12345), 3703);
  EXPECT_EQ(StoreItemRules::Sell_Refund(0), 0);
}

}  // namespace

// The second price is used for Korean and the third for every other language, with a comma between
// thousands, so "7800" reads "¥7,800". A list too short for the language, a text that is not a
// number and a negative price all give an empty string; no other entry is used in its place. The
// names declared inside the unnamed namespace above can still be used here, because its members
// are visible in the rest of the file.
TEST(StoreItemRulesTest, LocalStorePriceFollowsThePlayersLanguage) {
  struct Case {
    std::vector<std::string> prices;
    bool korean;
    std::string text;
  } cases[] = {
      {{"1.99", "1990", "300"}, true, "₩1,990"}, {{"49.99", "49990", "7800"}, true, "₩49,990"},
      {{"1.99", "1990", "300"}, false, "¥300"},  {{"49.99", "49990", "7800"}, false, "¥7,800"},
      {{"1.99", "1990"}, false, ""},             {{"1.99"}, true, ""},
      {{}, false, ""},                           {{"abc", "x", "y"}, false, ""},
      {{"abc", "x", "y"}, true, ""},             {{"1.99", "-5", "-5"}, true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(StoreItemRules::Local_Price(c.prices, c.korean), c.text) << c.text;
}
