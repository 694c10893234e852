/*
 * Fills one reward entry by binding the slot to the item, then writing its count.
 */
#include "game/popup/Popup_Notice_Item.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"

namespace game {

void Popup_Notice_Item::Init_Item(int itemCode, int count) {
  gameObject()->SetActive(true);
  Initialize(itemCode);
  // Without a count label the entry stays visible and bound, just with no number.
  if (!m_textCount) return;
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  const bool dollar = info && info->m_strVariableName == "Dollar";
  m_textCount->gameObject()->SetActive(true);
  // A "Dollar" count of 1250 is formatted from 12.5; other items, and codes without item info,
  // print the integer.
  Show_Count(dollar ? TextFormat::Format("{0:N2}", {static_cast<double>(count) / 100.0}) : std::to_string(count));
}

}  // namespace game
