/*
 * Decides what a store item's button, label and popup say, from plain values alone: the methods
 * read no manager state and change nothing, so the same input gives the same answer apart from the
 * pricing callback and text lookups. Prices arrive as table text, are turned into whole numbers
 * and leave as formatted text or as codes to look up. The order of the tests carries the meaning
 * in Price_Block and Interior_Popup, where an earlier case hides the later ones.
 */
#include "game/store/StoreItemRules.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "game/core/Constant.h"
#include "game/core/TextFormat.h"
#include "game/data/TableReader.h"

namespace game {

namespace {

constexpr const char* kBuff = "item_buff";
constexpr const char* kFreeText = "toast_0056";
constexpr const char* kOwnedText = "system_0061";
constexpr const char* kOnDisplayText = "system_0385";

// A price entry as a whole number; a text that is none counts as 0 (the tables hold whole prices).
int64_t Whole(const std::string& text) {
  auto value = TableReader::WholeNumber(text);
  return value ? static_cast<int64_t>(*value) : 0;
}

// A price: hundredths of gold, or whole hearts.
std::string Amount(const std::string& priceType, int64_t amount) {
  return priceType == "dollar" ? TextFormat::Money(amount) : TextFormat::Hearts(amount);
}

}  // namespace

// This looks at the text, not the number: "" and "0" are free, while "00" is not.
bool StoreItemRules::Is_Free(const std::string& price) { return price.empty() || price == "0"; }

bool StoreItemRules::Is_Free(const std::vector<std::string>& prices) {
  return prices.empty() || Is_Free(prices.front());
}

// The product name must match the platform store's spelling, so the one item that differs in case
// is mapped and the others pass through.
std::string StoreItemRules::Product_Name(const std::string& variableName) {
  return variableName == "SeasonPass" ? std::string("seasonpass") : variableName;
}

std::string StoreItemRules::Local_Price(const std::vector<std::string>& prices, bool korean) {
  // The entries hold dollars, won and yen; the player pays in the currency of the game's language.
  const size_t entry = korean ? 1 : 2;
  // The size is tested first because a row may carry fewer entries than three; a missing,
  // unreadable or negative entry gives an empty text.
  auto amount = prices.size() > entry ? TableReader::WholeNumber(prices[entry]) : std::nullopt;
  if (!amount || *amount < 0) return std::string();
  return (korean ? "₩" : "¥") + TextFormat::FormatValue(static_cast<int64_t>(*amount), "N0");
}

// The cases run from strongest to weakest: real money, free, not owned, owned. The first three
// return at once, and the owned case can still be overruled by rule 7 at the end. The colour
// starts green, and the free case is the one that changes it.
StoreItemRules::PriceBlock StoreItemRules::Price_Block(const PriceInput& in,
                                                       const std::function<std::string(const std::string&)>& pricing) {
  PriceBlock block;
  block.color = Constant::g_colGreen;
  const std::string first = in.prices.empty() ? std::string() : in.prices.front();
  const bool buff = in.variableName == kBuff;
  // More than one price entry marks a real-money good even when the type is not "cash".
  if (in.prices.size() > 1 || in.priceType == "cash") {
    block.rule = 1;
    block.icon = Icon::None;
    block.text = pricing ? pricing(Product_Name(in.variableName)) : std::string();
    // Without a callback or without a price from it the button shows "Retry" instead of staying
    // blank.
    if (block.text.empty()) block.text = "Retry";
    block.centred = true;
    return block;
  }
  if (Is_Free(first)) {
    block.rule = 2;
    block.shown = !in.currencyShop;
    block.text = kFreeText;
    block.color = Constant::g_colRed;
    block.centred = true;
    block.stockLabel = true;
    return block;
  }
  const int64_t price = Whole(first);
  if (in.owned < 1) {
    if (in.priceType == "dollar") {
      block.rule = 3;
      block.icon = Icon::Money;
      // Here owned is below 1, so for an owned count of 0 the growth factor is 1 and the fever
      // item shows its first price.
      block.text = TextFormat::Money(buff ? Buff_Price(static_cast<int>(price), in.owned) : price);
    } else {
      block.rule = 4;
      block.icon = Icon::Cash;
      block.text = Amount(in.priceType, price);
    }
    return block;
  }
  if (buff) {
    block.rule = 5;
    block.icon = Icon::Money;
    block.text = TextFormat::Money(Buff_Price(static_cast<int>(price), in.owned));
  } else {
    block.rule = 6;
    block.text = kOwnedText;
    block.centred = true;
    block.stockLabel = true;
  }
  if (in.listedAsCurrency) {
    // Owned goods the currency shop sells again keep their price and icon.
    block.rule = 7;
    block.icon = in.priceType == "dollar" ? Icon::Money : Icon::Cash;
    block.text = Amount(in.priceType, price);
    block.centred = false;
    block.stockLabel = false;
  }
  return block;
}

int StoreItemRules::Buff_Price(int firstPrice, int owned) {
  // The power is taken in double and cut back to float before the multiplication, and the result
  // depends on that order. A first price of 1000 with 2 owned gives a factor of 1.21 and a price
  // of 1210.
  const float growth = static_cast<float>(std::pow(static_cast<double>(1.1f), owned));
  const float price = growth * static_cast<float>(firstPrice);
  // Past the money's range the fever item can never be afforded.
  if (!(price < 2147483520.0f)) return INT_MAX;
  return static_cast<int>(price);
}

std::string StoreItemRules::Buff_Seconds(int owned) {
  return TextFormat::FormatValue(20.0f + 0.5f * static_cast<float>(owned), "");
}

std::string StoreItemRules::Buff_Info(const std::string& pattern, int owned) {
  // The pattern receives two lengths, now and after one more purchase: with 2 owned they are "21"
  // and "21.5".
  return TextFormat::Format(pattern, {Buff_Seconds(owned), Buff_Seconds(owned + 1)});
}

std::optional<StoreItemRules::StockLabel> StoreItemRules::Stock_Label(const std::string& category, int owned,
                                                                       bool priceFree, bool onDisplay) {
  if (category != "tea_mat") return std::nullopt;
  // A priced material that is not held gets no label, so its price stays visible. Being on display
  // outranks both the free and the owned text.
  if (owned < 1) {
    if (!priceFree) return std::nullopt;
    if (onDisplay) return StockLabel{kOnDisplayText, Constant::g_colRed};
    return StockLabel{kFreeText, Constant::g_colGrey};
  }
  if (onDisplay) return StockLabel{kOnDisplayText, Constant::g_colRed};
  return StockLabel{kOwnedText, Constant::g_colMain};
}

std::string StoreItemRules::Kit_Date(const std::string& endTime) {
  // The length is checked before the cuts because substr throws when its start lies past the end.
  // "20240315120000" becomes "~2024/03/15"; the characters are not checked for being digits.
  if (endTime.size() < 8) return std::string();
  return "~" + endTime.substr(0, 4) + "/" + endTime.substr(4, 2) + "/" + endTime.substr(6, 2);
}

std::optional<StoreItemRules::InteriorPopup> StoreItemRules::Interior_Popup(int owned, const std::string& price,
                                                                             const std::string& priceType, int money,
                                                                             bool outOfSeason) {
  using A = Action;
  const bool have = owned >= 1;
  // A row without a price is never for sale here, so the popup offers at most placing what is
  // already held.
  if (price.empty()) {
    if (have && priceType == "sesson") return InteriorPopup{"ItemPopup0030", A::None, A::Place, A::None, false};
    return InteriorPopup{"ItemPopup0022", A::None, have ? A::Place : A::None, A::None, false};
  }
  auto value = TableReader::WholeNumber(price);
  if (!value || *value < 0) return std::nullopt;
  const A place = have ? A::Place : A::None;
  if (*value == 0) {
    if (priceType == "sesson") return InteriorPopup{"ItemPopup0030", A::None, place, A::None, false};
    if (priceType == "event") return InteriorPopup{"ItemPopup0031", A::None, place, A::None, false};
    if (priceType == "foolsday") return InteriorPopup{"ItemPopup0034", A::None, place, A::Fools, false};
    return InteriorPopup{"ItemPopup0022", A::None, place, A::None, false};
  }
  const bool dollar = priceType == "dollar";
  // Past this point the price is above zero, and gold and hearts are the two currencies with a
  // popup.
  if (!dollar && priceType != "heart") return std::nullopt;
  const bool shortOfMoney = money < *value;
  // Not held yet: a price of 500 gold against 300 held gives the red ItemPopup0015 with Short, and
  // against 500 held gives ItemPopup0012 with Buy, since equal money is enough.
  if (!have) {
    if (shortOfMoney) return InteriorPopup{dollar ? "ItemPopup0015" : "ItemPopup0016", A::None, A::Place, A::Short, true};
    return InteriorPopup{"ItemPopup0012", A::None, A::Place, A::Buy, false};
  }
  const A sell = dollar ? A::Sell : A::None;
  // Lack of money is tested before the season, so a held item that is both too dear and out of
  // season shows the shortage. Goods priced in hearts offer no sale in any of these cases.
  if (shortOfMoney) return InteriorPopup{dollar ? "ItemPopup0013" : "ItemPopup0014", sell, A::Place, A::Short, true};
  if (outOfSeason) return InteriorPopup{"ItemPopup0030", sell, A::Place, A::None, false};
  return InteriorPopup{dollar ? "ItemPopup0009" : "ItemPopup0010", sell, A::Place, A::Buy, false};
}

// The product is cut, not rounded: 99 gives 29.7 and so 29, and a price of 3 gives back 0.
int StoreItemRules::Sell_Refund(int price) { return static_cast<int>(static_cast<float>(price) * 0.3f); }

}  // namespace game
