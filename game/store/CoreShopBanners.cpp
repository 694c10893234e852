/*
 * Adds the banner cache and the banner tables as components of the asker's object, passing the
 * result of the table initialisation back through the reference parameter.
 */
#include "game/store/CoreShopBanners.h"

#include "engine/core/GameObject.h"
#include "game/store/BannerController.h"
#include "game/store/BannerDatabaseController.h"

namespace game {

engine::Ref<BannerController> CoreShopBanners::AddCacheTo(engine::GameObject* host) {
  return host->AddComponent<BannerController>();
}

BannerDatabaseController* CoreShopBanners::AddTablesTo(engine::GameObject* host, bool& read) {
  auto* tables = host->AddComponent<BannerDatabaseController>();
  read = tables->Init_Database();
  return tables;
}

}  // namespace game
