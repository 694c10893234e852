// What the check-in needs of the event shops: the re-release package on sale with its window, the two
// sale screens its buttons open, and the event mileage shop. DailyCheckReproductLocal reads their stand-ins.
#pragma once
#include <string>

namespace game {

class DailyCheckReproduct {
 public:
  struct Package {
    std::string name;      // "package_all_2505"
    std::string code;      // the package item's code name, "package_all_2505" or "..._kitty"
    std::string nameKey;   // the vote-name text key, "name_SP_2505"
    int firstDay = 0;      // yyyyMMdd, 0 when unknown
    int lastDay = 0;
  };
  virtual ~DailyCheckReproduct() = default;
  // The package on sale now; false while none is.
  virtual bool Current(Package& out) = 0;
  virtual void Open_ReproductList() = 0;
  virtual void Open_Reproduct() = 0;
  // Whether the event mileage shop can be opened now, and opening it.
  virtual bool HasMileageShop() = 0;
  virtual void Open_MileageShop() = 0;
};

}  // namespace game
