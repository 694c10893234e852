// The online services' side of the popups' hooks: the cloud save's time and the store's prices.
#pragma once
#include <string>

#include "game/popup/IPopupOnline.h"

namespace game {

class OnlinePopupHooks final : public IPopupOnline {
 public:
  std::string Get_CloudSaveTime() const override;
  std::string Get_Pricing(const std::string& product) const override;
};

}  // namespace game
