// The pure rules of a store item button: which price block an item shows, the tea-material stock label,
// the fever item's growing price, the kit's end date, the interior item popups and the sale refund.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace game {

class StoreItemRules {
 public:
  // The currency icon of the price block: its object hidden, or shown with the sprite "none", the
  // gold or the heart icon.
  enum class Icon { Hidden, None, Money, Cash };

  struct PriceInput {
    std::vector<std::string> prices;
    std::string priceType;
    int owned = 0;
    std::string variableName;
    // Bound in the currency shop (its free items show no price at all).
    bool currencyShop = false;
    // The item's currency-shop row lists it under "currency" or "package".
    bool listedAsCurrency = false;
  };

  struct PriceBlock {
    int rule = 0;
    bool shown = true;
    Icon icon = Icon::Hidden;
    // A text code to look up ("toast_0056", "system_0061") or a ready text.
    std::string text;
    engine::Color color;
    bool centred = false;
    // The tea-material stock label follows (rules 2 and 6).
    bool stockLabel = false;
  };

  // The first rule that applies, the owned-goods rule 7 folded in. pricing gives the platform store's
  // price text of a product name ("" when it has none).
  static PriceBlock Price_Block(const PriceInput& in, const std::function<std::string(const std::string&)>& pricing);

  // The real-money product name of an item ("seasonpass" for the season pass).
  static std::string Product_Name(const std::string& variableName);
  // The local store's price text of a real-money good from its price entries ("1.99,1990,300": dollars,
  // won, yen): "₩1,990" for a Korean player, "¥300" for a Japanese one; empty when the entries hold no
  // such price.
  static std::string Local_Price(const std::vector<std::string>& prices, bool korean);

  // The fever item's price with n owned: p × 1.1^n in single precision, cut to whole hundredths.
  static int Buff_Price(int firstPrice, int owned);
  // The fever item's description with its current and next fever length (20 + 0.5 per one owned).
  static std::string Buff_Info(const std::string& pattern, int owned);
  // 20 + 0.5 × owned as a plain number ("20", "21.5").
  static std::string Buff_Seconds(int owned);

  struct StockLabel {
    std::string code;
    engine::Color color;
  };
  // The label of a tea material by its stock; none leaves the price as it is (and items of another
  // category always keep it).
  static std::optional<StockLabel> Stock_Label(const std::string& category, int owned, bool priceFree, bool onDisplay);

  // An empty first price or "0".
  static bool Is_Free(const std::vector<std::string>& prices);
  static bool Is_Free(const std::string& price);

  // "~yyyy/MM/dd" of a "yyyyMMddHHmmss" end time; empty for an end time too short to hold a date.
  static std::string Kit_Date(const std::string& endTime);

  // The popup of an interior item in a package or saved-set list.
  enum class Action { None, Sell, Place, Buy, Short, Fools };
  struct InteriorPopup {
    std::string code;
    Action left = Action::None;
    Action context = Action::None;
    Action right = Action::None;
    bool red = false;
  };
  // None when no popup shows (a negative price, or a price with a type that has no popup). price is
  // the row's text, empty allowed; money is what the player holds of the row's currency.
  static std::optional<InteriorPopup> Interior_Popup(int owned, const std::string& price, const std::string& priceType,
                                                     int money, bool outOfSeason);

  // What selling one interior item gives back: 30 % of its price, cut toward zero.
  static int Sell_Refund(int price);
};

}  // namespace game
