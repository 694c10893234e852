// Stands in until the interior decoration is built: the interior shop's info panel, recording the
// item it was last asked to show.
#pragma once
#include "engine/core/Component.h"
#include "game/core/ItemManager.h"

namespace game {

class PopupInteriorShopInfo : public engine::Cloneable<PopupInteriorShopInfo> {
 public:
  // Shows the item's name, description, price and its buy or apply button; none does nothing.
  void DisplayItemInfo(ItemManager::ItemInfo* info) {
    if (!info) return;
    m_shownItem = info->m_iItemCode;
    ++m_displayCount;
  }

  int m_shownItem = 0;
  int m_displayCount = 0;
};

}  // namespace game
