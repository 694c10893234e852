// The shops as core sees them: StoreManager's material and interior rows.
#pragma once
#include "game/core/IShopCatalogue.h"

namespace game {

class CoreShopCatalogue : public IShopCatalogue {
 public:
  const MateriorShopData* MaterialRow(int itemCode) override;
  const InteriorShopData* InteriorRow(int itemCode) override;
};

}  // namespace game
