// What core asks of the shops: the material and interior shop rows of an item, to sort new items
// into their shop and the season's materials from the rest.
#pragma once
#include "game/core/HookSlot.h"

namespace game {

struct InteriorShopData;
struct MateriorShopData;

class IShopCatalogue {
 public:
  virtual ~IShopCatalogue() = default;
  // The material shop's row of the item, or nullptr when that shop does not sell it.
  virtual const MateriorShopData* MaterialRow(int itemCode) = 0;
  // The interior shop's row of the item, or nullptr when that shop does not sell it.
  virtual const InteriorShopData* InteriorRow(int itemCode) = 0;

  // The composition root registers the implementation at start; nullptr takes it back.
  static void Set(IShopCatalogue* impl) { HookSlot<IShopCatalogue>::Set(impl); }
  // The registered one, else a neutral one that sells nothing.
  static IShopCatalogue& Get();
};

}  // namespace game
