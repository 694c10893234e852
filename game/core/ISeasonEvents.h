// What core asks of the seasons: whether the Christmas event runs (for its music) and a word when the
// season pass's currency changed.
#pragma once
#include "game/core/HookSlot.h"

namespace game {

class ISeasonEvents {
 public:
  virtual ~ISeasonEvents() = default;
  // Whether the mileage shop's Christmas event is on now.
  virtual bool ChristmasRunning() = 0;
  // The season pass's currency ("Starpowder") changed: its new marks are worked out again.
  virtual void StarpowderChanged() = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(ISeasonEvents* impl) { HookSlot<ISeasonEvents>::Set(impl); }
  // The registered one, else a neutral one: no event runs and nothing is refreshed.
  static ISeasonEvents& Get();
};

}  // namespace game
