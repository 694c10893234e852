// What the save asks of the interior: the saved name of the first hall, and the record of a placed
// piece of furniture.
#pragma once
#include <string>

#include "game/core/HookSlot.h"

namespace game {

class Item_Interior;
struct SaveInteriorInfo;

class IInteriorRecords {
 public:
  virtual ~IInteriorRecords() = default;
  // The name the save gives the first hall.
  virtual std::string FirstHallName() = 0;
  // Fills the record's code, hall, place and lock from the placed piece.
  virtual void Describe(const Item_Interior& item, SaveInteriorInfo& info) = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(IInteriorRecords* impl) { HookSlot<IInteriorRecords>::Set(impl); }
  // The registered one, else a neutral one: no hall name, the record left as it is.
  static IInteriorRecords& Get();
};

}  // namespace game
