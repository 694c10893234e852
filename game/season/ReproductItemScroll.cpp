/*
 * Fills one part's panel and carries its buy button through to the store. Set_ScrollInfo stores
 * the item code first, because the price, the tea notice, the overlap check and the purchase all
 * take their product name from it through VariableName. A tap runs OnClick_Buy, then Confirm, and
 * the popup's callback runs Buy_Product. That last step passes the name to PurchaseManager and
 * grants nothing itself.
 */
#include "game/season/ReproductItemScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextUtil.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/ReproductItemSlot.h"
#include "game/season/ReproductUI.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

// An unknown item code gives an empty name, which the callers pass on as it is.
std::string ReproductItemScroll::VariableName() const {
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(m_itemCode);
  return item ? item->m_strVariableName : std::string();
}

void ReproductItemScroll::Set_ScrollInfo(int itemCode, const std::string& iconName, const std::string& title,
                                         const std::string& colorCode, const ReproductManager::Contents& contents) {
  m_itemCode = itemCode;
  m_itemDict = contents;
  if (m_image) m_image->color = Constant::Convert_HexToColor(colorCode);
  if (m_ribbonText) m_ribbonText->text = title;
  if (m_buttonIcon)
    m_buttonIcon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_" + iconName);
  Init_ScrollItems(contents);
  Refresh();
  if (m_costText) {
    m_costText->setEnabled(true);
    const std::string price = PurchaseManager::instance()->Get_Pricing(VariableName());
    // An empty price shows the Retry text rather than a blank label.
    m_costText->text = price.empty() ? PopupManager::instance()->GetOutputContext("Retry") : price;
  }
  if (m_teaWarning) {
    const bool tea = TextUtil::Contains(VariableName(), "tea_");
    m_teaWarning->gameObject()->SetActive(tea);
    if (tea) m_teaWarning->text = PopupManager::instance()->GetOutputContext("system_0549");
  }
}

void ReproductItemScroll::Init_ScrollItems(const ReproductManager::Contents& contents) {
  // Clearing comes before the test for a factory and root, so old slots go even when no new ones
  // can be made.
  Clear_Slot();
  if (!m_itemSlot || !m_root) return;
  for (const ReproductManager::ItemData& content : contents) {
    ReproductItemSlot* slot = m_itemSlot(m_root);
    // The pictures come at their own size (up to 200 by 256): half of it keeps two to a row.
    slot->transform()->setLocalScale({0.5f, 0.5f, 1.0f});
    slot->Init_ItemUI(content.m_itemCode, content.m_itemCount);
    m_itemSlotList.emplace_back(slot);
  }
}

void ReproductItemScroll::Clear_Slot() {
  // ContentSlot places a new slot by the root's child count, so the old ones must be gone at once;
  // any still attached would push the new slots further down.
  for (const auto& slot : m_itemSlotList)
    if (slot) engine::GameObject::DestroyImmediate(slot->gameObject());
  m_itemSlotList.clear();
}

void ReproductItemScroll::Refresh() {
  if (!gameObject()->activeSelf() || !ItemManager::instance()->Get_ItemInfo(m_itemCode)) return;
  if (m_buttonIcon) m_buttonIcon->gameObject()->SetActive(false);
  if (m_button) m_button->Initiate(PopupManager::instance()->GetOutputContext("toast_0053"), "", "button_green", "");
}

void ReproductItemScroll::OnClick_Buy() {
  if (!ReproductManager::instance()->Buy_Checker(m_itemCode)) return;
  Confirm();
}

void ReproductItemScroll::Buy_Product_includePopup() { Confirm(); }

void ReproductItemScroll::Confirm() {
  // The popup answers later, when this part may be gone, so the callback holds a Ref and tests it.
  engine::Ref<ReproductItemScroll> self(this);
  auto buy = [self] { if (self) self->Buy_Product(); };
  // True ends the step: the overlap check already has the callback, and the popup below would ask
  // a second time.
  if (ReproductUI::Check_OverlapItem_eachPack(VariableName(), buy)) return;
  PopupManager::instance()->Initiate_SimplePopup(m_itemCode, "simplepopup112", nullptr, buy, ResourceManager::ATLAS::Icon, "", 0);
}

void ReproductItemScroll::Buy_Product() { PurchaseManager::instance()->BuyProductID(VariableName()); }

}  // namespace game
