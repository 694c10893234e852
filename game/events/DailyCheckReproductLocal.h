// The check-in's view of the re-release sale while the sale's own screens are a stand-in: the running
// package by name, its window from the re-release table when it has one, and the sale screen.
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
