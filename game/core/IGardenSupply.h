// What core asks of the garden: how long its supply buff still runs, so a notification of the
// harvest can wait for it.
#pragma once
#include "game/core/HookSlot.h"

namespace game {

class IGardenSupply {
 public:
  virtual ~IGardenSupply() = default;
  // Seconds left of the garden's supply buff; 0 without a garden or a buff.
  virtual double SupplyBuffLeft() = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(IGardenSupply* impl) { HookSlot<IGardenSupply>::Set(impl); }
  // The registered one, else a neutral one that answers 0.
  static IGardenSupply& Get();
};

}  // namespace game
