// Stand-in until the interior decoration is built; then rewritten: the interior shop's info panel.
// Until then: the interior shop's info panel, recording the item it was last asked to show.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"

namespace game {

class PopupInteriorShopInfo : public engine::Cloneable<PopupInteriorShopInfo> {
 public:
  // Shows the item's name, description, price and its buy or apply button; none does nothing.
  // Recorded by item code until the panel is built.
  void DisplayItemInfo(ItemManager::ItemInfo* info) {
    if (info) engine::Recorder::Record("PopupInteriorShopInfo", "DisplayItemInfo", std::to_string(info->m_iItemCode));
  }
};

}  // namespace game
