// The shops' banners as core and data see them: a BannerController and a BannerDatabaseController
// added to the asker's object.
#pragma once
#include "game/core/IShopBanners.h"

namespace game {

class CoreShopBanners : public IShopBanners {
 public:
  engine::Ref<BannerController> AddCacheTo(engine::GameObject* host) override;
  BannerDatabaseController* AddTablesTo(engine::GameObject* host, bool& read) override;
};

}  // namespace game
