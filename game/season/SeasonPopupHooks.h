// The season pass's side of the popups' hooks.
#pragma once
#include <string>

#include "game/popup/IPopupSeason.h"

namespace game {

class SeasonPopupHooks final : public IPopupSeason {
 public:
  std::string CurrentSeasonCode() const override;
  std::string Get_SeasonName() const override;
  void Get_Star_forPopup(int count) override;
};

}  // namespace game
