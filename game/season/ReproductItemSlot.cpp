/*
 * Shows one item through an Item_UI and opens its card on a tap, using the item code kept by
 * Init_ItemUI.
 */
#include "game/season/ReproductItemSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/Item_UI.h"

namespace game {

void ReproductItemSlot::Init_ItemUI(int itemCode, int count) {
  // Stored before the picture is tested, so a tap has its code even without one.
  m_itemCode = itemCode;
  if (!m_itemUI) return;
  m_itemUI->Initialize(itemCode);
  if (engine::Text* label = m_itemUI->m_textCount.get()) {
    label->text = TextFormat::Count(count);
    const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(itemCode);
    // A negative maximum hides the count; an unknown item keeps it shown.
    label->gameObject()->SetActive(!(item && item->m_iItemMaxCount < 0));
  }
}

void ReproductItemSlot::OnClick_Item() {
  PopupManager::instance()->Initiate_ItemPopup("ItemPopup0025", m_itemCode, nullptr, nullptr, nullptr, false, {}, {});
}

}  // namespace game
