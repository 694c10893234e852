// The event mileage shop's pure rules: the rarity of a roll, the nine-slot draw and the reset timer's text.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/season/MileageShopDatabase.h"

namespace game {

class MileageShopDraw {
 public:
  // An integer roller as the engine's Range(min, max): min included, max excluded.
  using Roller = std::function<int(int, int)>;

  // The rarity letter ("s" to "e") of a roll 0..999 against the running sums 80, 230, 400, 600, 800.
  static std::string RateOfRoll(int roll);
  // One key among every row of that rarity in the whole table: "" for none, the only one, or one at random.
  static std::string Get_Key_fromRate(const MileageShopDatabase::Rows& rows, const std::string& rate, const Roller& range);
  // Up to count distinct keys of the type (a lower-case word the key must contain), in draw order. Each
  // attempt rolls a rarity and then a key of it; a key already drawn or of another event is rolled again.
  // The draw ends early, with what it has, once no row of the type with a drawable rarity is left.
  static std::vector<std::string> Get_RandomSlotList(const MileageShopDatabase::Rows& rows, const std::string& typeName,
                                                     int count, const Roller& range);
  // "0 : 0 : 0" at 0 or below; otherwise "HH:mm:ss" with the seconds shown one above the whole seconds left.
  static std::string TimerText(double seconds);
};

}  // namespace game
