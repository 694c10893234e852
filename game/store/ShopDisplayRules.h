// The display rules of the currency and material shop lists: whether an item is listed today, judged by
// its shop row's note, price type and prerequisite, the player's counts, the events and the clocks.
#pragma once
#include <functional>
#include <string>

namespace game {

struct CurrencyShopData;
struct MateriorShopData;

class ShopDisplayRules {
 public:
  // What the rules read of the world; Live() reads it from the game.
  struct Context {
    int gameDay = 0;    // yyyyMMdd of device UTC plus nine hours
    int localDate = 0;  // yyyyMMdd of the device's local date
    bool mileageEvent = false;
    int mileageType = 0;  // MileageShopManager::MileageShop_Type
    std::string seasonCode;
    std::function<bool(const std::string& name)> owned;
    std::function<bool(const std::string& name)> exists;
    std::function<int(const std::string& questCode)> completions;
    std::function<bool(const std::string& seasonCode)> isPrevSeason;
    // A pack that can no longer give its goods (StoreManager::Is_SpentPack); none: no pack is.
    std::function<bool(const std::string& name)> spent;
  };
  static Context Live();

  // A date note yyMMdd as the integer "20" + note; 0 when it does not read as an integer.
  static int DateNote(const std::string& note);
  // The currency rules; row may be none (the item has no currency shop row).
  static bool Currency(const std::string& name, const CurrencyShopData* row, const Context& context);
  // The material rules for an item with a material shop row.
  static bool Material(const std::string& name, const MateriorShopData& row, const Context& context);
  // The lower-case word of a mileage event kind: "halloween", "newyear", "christmas", "summer".
  static std::string EventWord(int mileageType);
};

}  // namespace game
