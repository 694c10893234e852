#include "game/widgets/IShopAccess.h"

#include "game/widgets/HookPoint.h"
#include "game/widgets/MissingHook.h"

namespace game {

namespace {

class NoShopAccess : public IShopAccess {
 public:
  void Open_Shop(ItemManager::SHOP_TYPE, const std::string&, const std::string&) override { MissingHook::Tell("IShopAccess"); }
  bool Holds_Shop(const engine::GameObject&) const override {
    MissingHook::Tell("IShopAccess");
    return false;
  }
  void Close_Shop() override { MissingHook::Tell("IShopAccess"); }
};

using Point = HookPoint<IShopAccess, NoShopAccess>;

}  // namespace

void IShopAccess::Set(IShopAccess* shops) { Point::Set(shops); }
IShopAccess& IShopAccess::Get() { return Point::Get(); }

}  // namespace game
