/*
 * Builds one prize cell in code and shows the item's name in a toast when it is tapped.
 */
#include "game/events/Popup_DailyCheck_Reward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/data/OutputManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/Item_UI.h"

namespace game {

Popup_DailyCheck_Reward* Popup_DailyCheck_Reward::Layout(engine::GameObject* parent, const std::string& name) {
  engine::RectTransform* rt = engine::UiBuilder::CreateRect(parent, name, {110.0f, 110.0f});
  auto* cell = rt->gameObject()->AddComponent<Popup_DailyCheck_Reward>();
  cell->m_item = Item_UI::Layout(rt->gameObject(), "Item", {128.0f, 128.0f});
  // Scales the 128-unit item to 76.8 units, so it fits inside the 110-unit cell.
  cell->m_item->transform()->setLocalScale({0.6f, 0.6f, 1.0f});
  // The click handler holds a Ref, so a tap arriving after the cell is gone does nothing.
  engine::Ref<Popup_DailyCheck_Reward> self(cell);
  cell->m_item->Set_ClickFunc([self](int) { if (self) self->OnClick(); });
  return cell;
}

void Popup_DailyCheck_Reward::Init_CheckItem(int itemCode, int count) {
  m_itemCode = itemCode;
  m_itemCount = count;
  if (m_item) m_item->Init_Item_Count(itemCode, count);
}

void Popup_DailyCheck_Reward::OnClick() {
  // An item code with no entry gives no toast.
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(m_itemCode);
  if (info) PopupManager::instance()->Initiate_ToastPopup(OutputManager::instance()->Get_ItemOutput(info->m_strKorName));
}

}  // namespace game
