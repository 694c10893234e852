// The item info popup's sums and rules, apart from its widgets: price and count lines, machine repair
// costs, the cap and one-of-a-kind refusals, and the free garden slot a pot goes to.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class ShopInfoRules {
 public:
  // The price line of a "dollar" (hundredths) or "heart" (whole) row for count items, "{0:N2}"
  // from integers so large totals keep their cents; none for any other price type.
  static std::optional<std::string> PriceLine(const std::string& priceType, int firstPrice, int count);
  // The first price of a row as an integer; 0 when there is none, -1 (logged) when it is no whole
  // number from 0 up, which every purchase refuses rather than give the goods for nothing.
  static int FirstPrice(const std::vector<std::string>& prices);
  // "owned/max" when the item has a cap; none (the owned or not-owned text then) without one.
  static std::optional<std::string> CountFraction(int owned, int maxCount);

  // The ice machine's repair in hundredths of gold: the use price for each missing point of wear
  // (a broken machine, endurance 0 or less, misses all 100); 0 at full endurance.
  static int IceRepairCost(int usePrice, int endurance);
  static constexpr int kIceFull = 100;
  // The roasting machine's repair in hearts: 10 when broken, one more than each missing 200 points
  // otherwise (endurance 450 costs 3); 0 at full endurance.
  static int RoastRepairCost(int endurance);
  static constexpr int kRoastFull = 1000;
  static constexpr int kRoastBrokenCost = 10;

  enum class Refusal { None, OverCap, AlreadyOwned };
  // A capped item may not pass its cap with this purchase; an uncapped one is one of a kind and is
  // not bought again once owned, unless it is a "set" (bought again every time).
  static Refusal CapCheck(int owned, int maxCount, const std::string& subInfo, int count);

  // The key ("<shelf><slot>") of the slot a pot goes to: each of the shelves offers its first free
  // slot of 1 to 6 (a stored record with no pot), the highest shelf offering one wins; empty when
  // none is free. potCodeOf answers a stored record's pot code, none for a slot not stored.
  using PotCodeOf = std::function<std::optional<int>(const std::string& key)>;
  static std::string FreePotSlot(int shelves, const PotCodeOf& potCodeOf);
  // The first free slot of the drying rack (shelf 4, slots 1 to 7): a stored record holding no item.
  using ItemCodeOf = std::function<std::optional<int>(const std::string& key)>;
  static std::string FreeDryingSlot(const ItemCodeOf& itemCodeOf);

  // The text before the first "{", then content, then the text after the first "}".
  static std::string MakeContext(const std::string& context, const std::string& content);
};

}  // namespace game
