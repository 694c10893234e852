// The seasons as core sees them: the mileage shop's Christmas event and the season pass's marks.
#pragma once
#include "game/core/ISeasonEvents.h"

namespace game {

class CoreSeasonEvents : public ISeasonEvents {
 public:
  bool ChristmasRunning() override;
  void StarpowderChanged() override;
};

}  // namespace game
