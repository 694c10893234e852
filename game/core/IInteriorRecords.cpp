/*
 * Stands in for the interior until one is registered, logging each gap through HookLog.
 */
#include "game/core/IInteriorRecords.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoInteriorRecords : public IInteriorRecords {
 public:
  std::string FirstHallName() override {
    HookLog::Missing("IInteriorRecords");
    return {};
  }
  // The record isn't touched, so it keeps whatever the caller put there.
  void Describe(const Item_Interior&, SaveInteriorInfo&) override { HookLog::Missing("IInteriorRecords"); }
};

}  // namespace

IInteriorRecords& IInteriorRecords::Get() {
  static NoInteriorRecords none;
  return HookSlot<IInteriorRecords>::Or(none);
}

}  // namespace game
