/*
 * Supplies the fallback for the banner hook, which logs the call and adds no component to the
 * object.
 */
#include "game/core/IShopBanners.h"

#include "game/core/HookLog.h"

namespace game {

namespace {

class NoShopBanners : public IShopBanners {
 public:
  engine::Ref<BannerController> AddCacheTo(engine::GameObject*) override {
    HookLog::Missing("IShopBanners");
    return {};
  }
  BannerDatabaseController* AddTablesTo(engine::GameObject*, bool& read) override {
    HookLog::Missing("IShopBanners");
    // Written explicitly, so the caller's flag cannot keep an earlier true.
    read = false;
    return nullptr;
  }
};

}  // namespace

IShopBanners& IShopBanners::Get() {
  static NoShopBanners none;
  return HookSlot<IShopBanners>::Or(none);
}

}  // namespace game
