// A few gameplay numbers shared by the adventures and the custom dolls.
#pragma once
#include <string>

namespace game {

class GameConstant {
 public:
  // The item that shortens an adventure, and how many of it that costs.
  static inline const std::string m_timerItemName = "item_timer1";
  static constexpr int m_needTimer_adventure = 1;
  // Custom-doll slots each "pack_MyDoll" adds.
  static constexpr int m_packMyDollCount = 12;

  // Custom-doll slots: the "item_MyDoll" count + 12 per "pack_MyDoll" + the 15 every player has.
  static constexpr int CustomDollSlots(int myDollCount, int packMyDollCount) {
    return myDollCount + m_packMyDollCount * packMyDollCount + 15;
  }
};

}  // namespace game
