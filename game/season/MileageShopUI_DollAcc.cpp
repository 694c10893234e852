/*
 * Shows the doll-accessory lineup on a fixed set of slot widgets. The shop pushes the rows through
 * Init_UI and the seconds through Set_TimeText, while the tag count is pulled from m_mileageShop
 * whenever the texts are set. No widgets are created here, so the layout's list limits how many
 * rows can show.
 */
#include "game/season/MileageShopUI_DollAcc.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/TextFormat.h"
#include "game/popup/PopupManager.h"
#include "game/season/MileageShopDraw.h"
#include "game/season/MileageShopItem_DollAcc.h"
#include "game/season/MileageShop_DollAccShop.h"

namespace game {

void MileageShopUI_DollAcc::Init_UI(const std::vector<MileageItemData_DollAcc>& rows) {
  Set_Text();
  Refresh_Slots(rows);
}

void MileageShopUI_DollAcc::Set_Text() {
  PopupManager* popups = PopupManager::instance();
  if (m_title) m_title->text = popups->GetOutputContext("system_0524");
  if (m_subTitle) m_subTitle->text = popups->GetOutputContext("system_0525");
  if (m_warningText) m_warningText->text = popups->GetOutputContext("system_0666");
  // A shop not yet bound or a currency with no item record shows 0.
  const ItemManager::ItemInfo* tags = m_mileageShop ? m_mileageShop->Mileage() : nullptr;
  if (m_tagCount) m_tagCount->text = std::to_string(tags ? tags->m_iItemCount : 0);
}

void MileageShopUI_DollAcc::Refresh_Slots(const std::vector<MileageItemData_DollAcc>& rows) {
  // With nine widgets and seven rows the last two are hidden; rows beyond the last widget are not
  // shown.
  for (size_t i = 0; i < m_mileageSlotList.size(); ++i) {
    MileageShopItem_DollAcc* slot = m_mileageSlotList[i].get();
    if (!slot) continue;
    if (i < rows.size()) slot->Init(m_mileageShop.get(), rows[i]);
    else slot->gameObject()->SetActive(false);
  }
}

void MileageShopUI_DollAcc::OnClick_Back() { gameObject()->SetActive(false); }

void MileageShopUI_DollAcc::Set_TimeText(double seconds) {
  if (m_remainTimeText)
    m_remainTimeText->text = TextFormat::Format(PopupManager::instance()->GetOutputContext("system_0516"),
                                                {MileageShopDraw::TimerText(seconds)});
}

}  // namespace game
