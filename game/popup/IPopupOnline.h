// What the popups read of the online services: when the cloud save was written, the store's prices.
#pragma once
#include <string>

namespace game {

class IPopupOnline {
 public:
  virtual ~IPopupOnline() = default;
  // The last cloud save's time as the back end gave it; empty when none is known.
  virtual std::string Get_CloudSaveTime() const = 0;
  // The store's localised price of a product; empty when the store has not priced it.
  virtual std::string Get_Pricing(const std::string& product) const = 0;

  static void Set(IPopupOnline* hook);
  static IPopupOnline& Get();
};

}  // namespace game
