// What core and data ask of the shops: their two banner components (the picture cache the resource
// manager hands out, the banner tables the data manager reads), made on the asker's own object.
#pragma once
#include "engine/core/Object.h"

#include "game/core/HookSlot.h"

namespace engine {
class GameObject;
}

namespace game {

class BannerController;
class BannerDatabaseController;

class IShopBanners {
 public:
  virtual ~IShopBanners() = default;
  // Adds a banner picture cache to host and hands it back.
  virtual engine::Ref<BannerController> AddCacheTo(engine::GameObject* host) = 0;
  // Adds the banner tables to host and reads them; read tells whether they could be read. nullptr
  // when nothing was added.
  virtual BannerDatabaseController* AddTablesTo(engine::GameObject* host, bool& read) = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(IShopBanners* impl) { HookSlot<IShopBanners>::Set(impl); }
  // The registered one, else a neutral one that adds nothing.
  static IShopBanners& Get();
};

}  // namespace game
