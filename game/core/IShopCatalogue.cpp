/*
 * Supplies the fallback shop catalogue: both lookups log the missing hook and return nullptr, the
 * same answer as for an item the shop does not sell.
 */
#include "game/core/IShopCatalogue.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoShopCatalogue : public IShopCatalogue {
 public:
  const MateriorShopData* MaterialRow(int) override {
    HookLog::Missing("IShopCatalogue");
    return nullptr;
  }
  const InteriorShopData* InteriorRow(int) override {
    HookLog::Missing("IShopCatalogue");
    return nullptr;
  }
};

}  // namespace

IShopCatalogue& IShopCatalogue::Get() {
  static NoShopCatalogue none;
  return HookSlot<IShopCatalogue>::Or(none);
}

}  // namespace game
