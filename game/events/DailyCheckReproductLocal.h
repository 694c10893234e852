// The check-in's view of the re-release sale and the event mileage shop: the package on sale with its
// window, the sale's two screens and the event shop.
#pragma once
#include "game/events/DailyCheckReproduct.h"

namespace game {

class DailyCheckReproductLocal : public DailyCheckReproduct {
 public:
  bool Current(Package& out) override;
  void Open_ReproductList() override;
  void Open_Reproduct() override;
  bool HasMileageShop() override;
  void Open_MileageShop() override;
};

}  // namespace game
