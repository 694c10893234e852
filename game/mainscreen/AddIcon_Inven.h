// The bag's shortcut to the shop, shown while the bag's list is empty: it opens the shop of the bag's category.
#pragma once
#include "engine/core/Component.h"

namespace game {

class AddIcon_Inven : public engine::Component {
 public:
  void OnClick() { GoToShop(); }
  // The currency shop for "Item2", else the material shop on the bag's category; nothing outside a bag.
  void GoToShop();
};

}  // namespace game
