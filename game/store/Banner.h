// Stand-in until the package banner slot is built; then rewritten: the wide picture slot of a shop list.
// Until then: it keeps the item it was set up with, so that the list can judge whether it is listed.
#pragma once
#include "engine/core/Component.h"
#include "game/core/ItemManager.h"

namespace game {

class Banner : public engine::Cloneable<Banner> {
 public:
  // filled in by the package banner slot work
  void Init(int itemCode) { m_info = ItemManager::instance()->Get_ItemInfo(itemCode); }
  ItemManager::ItemInfo* ITEM_INFO() const { return m_info; }

  ItemManager::ItemInfo* m_info = nullptr;
};

}  // namespace game
