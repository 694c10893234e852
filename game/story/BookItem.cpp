/*
 * Binds a book cell to a catalogue item and shows its name and picture only if the item is both
 * known and found. Binding by code also clears the key and saved doll of a custom slot, so a
 * reused cell keeps nothing of its former binding.
 */
#include "game/story/BookItem.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"

namespace game {

void BookItem::RemapReferences(const engine::CloneMap& map) {
  engine::Component::RemapReferences(map);
  m_image = map.Map(m_image.get());
  m_name = map.Map(m_name.get());
}

void BookItem::SetItemInfo(int itemCode, bool isFound) {
  m_itemCode = itemCode;
  m_isFound = isFound;
  // filled in by the book list work: a catalogue binding drops a custom slot's.
  m_info.reset();
  m_key.clear();
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (m_name) m_name->text = info && isFound ? info->m_strKorName : std::string();
  if (m_image) {
    if (info && isFound) m_image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Kitchen, info->m_strMainSpriteName);
    // Hiding the object covers a sprite left from an earlier item.
    m_image->gameObject()->SetActive(info && isFound);
  }
}

}  // namespace game
