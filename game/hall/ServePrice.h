// The price a customer fixes for a served tea, in Dollar hundredths, from the catalogue prices, the
// mood and what was ordered; the coaster pays it later.
#pragma once
#include "game/hall/Hall_Customer.h"

namespace game {

class ServePrice {
 public:
  struct Serve {
    int teaPrice = 0;         // the served tea's Dollar price
    int orderedTeaPrice = 0;  // the ordered tea's, which a heart tea is paid as
    int cupUsePrice = 0;      // the cup's use price, counted twice
    Hall_Customer::Feel feel = Hall_Customer::Feel::SATISFY;
    bool isOrder = false;
    bool isHeartTea = false;
    bool isPresent = false;
  };

  // Each mood factor is applied in single precision and truncated toward zero, and another tea than
  // the order then halves that truncated price; a present is free.
  static int Of(const Serve& serve);
};

}  // namespace game
