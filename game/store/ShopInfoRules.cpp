/*
 * Computes prices, repair costs, refusals and slot keys from its arguments, keeping no state
 * between calls; the two slot searches read records through the callback passed in. "Nothing
 * found" comes back as nullopt or an empty key, which a caller has to check for.
 */
#include "game/store/ShopInfoRules.h"

#include <cstdint>

#include "game/core/KoreanParticle.h"
#include "game/core/TextFormat.h"
#include "game/data/TableReader.h"

namespace game {

std::optional<std::string> ShopInfoRules::PriceLine(const std::string& priceType, int firstPrice, int count) {
  // Widened before the product: 3,000,000 times 1,000 would overflow a 32-bit int.
  const int64_t total = static_cast<int64_t>(firstPrice) * count;
  if (priceType == "dollar") return TextFormat::Money(total);
  if (priceType == "heart") return TextFormat::Hearts(total);
  return std::nullopt;
}

int ShopInfoRules::FirstPrice(const std::vector<std::string>& prices) {
  return TableReader::Price(prices, "a material shop price").value_or(-1);
}

std::optional<std::string> ShopInfoRules::CountFraction(int owned, int maxCount) {
  if (maxCount < 1) return std::nullopt;
  return std::to_string(owned) + "/" + std::to_string(maxCount);
}

int ShopInfoRules::IceRepairCost(int usePrice, int endurance) {
  if (endurance >= kIceFull) return 0;
  const int missing = kIceFull - (endurance < 0 ? 0 : endurance);
  return usePrice * missing;
}

int ShopInfoRules::RoastRepairCost(int endurance) {
  if (endurance >= kRoastFull) return 0;
  if (endurance < 1) return kRoastBrokenCost;
  // Whole steps only: endurance 999 gives 0 + 1 = 1, endurance 1 gives 4 + 1 = 5, so a working
  // machine costs 1 to 5.
  return (kRoastFull - endurance) / 200 + 1;
}

ShopInfoRules::Refusal ShopInfoRules::CapCheck(int owned, int maxCount, const std::string& subInfo, int count) {
  // With 8 owned and a cap of 10, buying 2 passes and buying 3 is OverCap.
  if (maxCount >= 1) return static_cast<int64_t>(owned) + count > maxCount ? Refusal::OverCap : Refusal::None;
  if (subInfo == "set") return Refusal::None;
  return owned >= 1 ? Refusal::AlreadyOwned : Refusal::None;
}

std::string ShopInfoRules::FreePotSlot(int shelves, const PotCodeOf& potCodeOf) {
  std::string chosen;
  for (int shelf = 1; shelf <= shelves; ++shelf) {
    for (int slot = 1; slot <= 6; ++slot) {
      const std::string key = std::to_string(shelf) + std::to_string(slot);
      std::optional<int> pot = potCodeOf(key);
      if (pot && *pot < 1) {
        chosen = key;
        // Leaves this shelf only; the outer loop goes on, so a later shelf with a free slot
        // replaces the key.
        break;
      }
    }
  }
  return chosen;
}

std::string ShopInfoRules::FreeDryingSlot(const ItemCodeOf& itemCodeOf) {
  for (int slot = 1; slot <= 7; ++slot) {
    const std::string key = "4" + std::to_string(slot);
    std::optional<int> item = itemCodeOf(key);
    // An unstored slot is not free: it answers nullopt and is passed over.
    if (item && *item < 1) return key;
  }
  return std::string();
}

std::string ShopInfoRules::MakeContext(const std::string& context, const std::string& content) {
  const size_t open = context.find('{');
  const size_t close = context.find('}');
  if (open == std::string::npos || close == std::string::npos || close < open) return context;
  // A particle after the place follows the name put there ("커피콩을", "우유를").
  return KoreanParticle::Resolve(context.substr(0, open) + content + context.substr(close + 1));
}

}  // namespace game
