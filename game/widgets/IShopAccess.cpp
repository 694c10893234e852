/*
 * Gives widgets the shop through a registered implementation, reached by Get() on each use. With
 * the fallback, opening and closing do nothing but report the missing hook, and no object counts
 * as holding the shop.
 */
#include "game/widgets/IShopAccess.h"

#include "game/core/HookSlot.h"
#include "game/core/HookLog.h"

namespace game {

namespace {

class NoShopAccess : public IShopAccess {
 public:
  void Open_Shop(ItemManager::SHOP_TYPE, const std::string&, const std::string&) override { HookLog::Missing("IShopAccess"); }
  bool Holds_Shop(const engine::GameObject&) const override {
    HookLog::Missing("IShopAccess");
    return false;
  }
  void Close_Shop() override { HookLog::Missing("IShopAccess"); }
};

using Point = HookPoint<IShopAccess, NoShopAccess>;

}  // namespace

void IShopAccess::Set(IShopAccess* shops) { Point::Set(shops); }
IShopAccess& IShopAccess::Get() { return Point::Get(); }

}  // namespace game
