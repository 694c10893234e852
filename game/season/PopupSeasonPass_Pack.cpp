/*
 * Offers one star pack at a time on a button of the season pass popup. Enable_This picks the pack
 * from what the player owns and keeps its code in m_itemCode, which OnClick and Buy then work
 * from; -1 means no offer and hides the button. A click opens a purchase popup, and its callback
 * hands the product to PurchaseManager.
 */
#include "game/season/PopupSeasonPass_Pack.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/data/CurrencyShopData.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/PopupManager.h"
#include "game/store/PackageController.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::UiBuilder;

namespace {
// A pack the catalogue lacks counts as not owned.
int Owned(const char* name) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(std::string(name));
  return info ? info->m_iItemCount : 0;
}
// Gives -1 for an unknown name, the same value that means no offer.
int CodeOf(const char* name) {
  const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(std::string(name));
  return info ? info->m_iItemCode : -1;
}
}  // namespace

// The component sits on the button's own object, so switching that object off in Enable_This hides
// the whole offer.
PopupSeasonPass_Pack* PopupSeasonPass_Pack::Layout(engine::GameObject* parent) {
  engine::Button* button = UiBuilder::CreateButton(parent, "StarPack", "", {270.0f, 90.0f});
  auto* pack = button->gameObject()->AddComponent<PopupSeasonPass_Pack>();
  if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>()) {
    label->text = PopupCalls::Text("seasonpass_0012");
    label->fontSize = 28;
  }
  button->onClick.AddListener([pack] { pack->OnClick(); });
  return pack;
}

int PopupSeasonPass_Pack::CheckAndReturn_ItemCode() {
  // Without the third pack in the catalogue nothing is offered, not even the first two.
  if (!PackageController::instance()->Can_Display_Package_StarDust() || CodeOf("pack_stardust3") < 0) return -1;
  // Tested from the last pack down, so the highest one owned decides: owning the second leads to
  // the third even without the first.
  if (Owned("pack_stardust3") > 0) return -1;
  if (Owned("pack_stardust2") > 0) return CodeOf("pack_stardust3");
  if (Owned("pack_stardust1") <= 0) return CodeOf("pack_stardust1");
  return CodeOf("pack_stardust2");
}

void PopupSeasonPass_Pack::Enable_This() {
  m_itemCode = CheckAndReturn_ItemCode();
  gameObject()->SetActive(m_itemCode >= 0);
}

void PopupSeasonPass_Pack::OnClick() {
  // Asked again at the click, as the offer may have ended while the button was showing.
  if (m_itemCode < 0 || !PackageController::instance()->Can_Display_Package_StarDust()) return;
  const ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(m_itemCode);
  const CurrencyShopData* row = item ? StoreManager::instance()->Get_CurrencyShopData(m_itemCode) : nullptr;
  if (!row) {
    engine::Log::Warning("SeasonPass: the star pack " + std::to_string(m_itemCode) + " has no currency-shop row");
    return;
  }
  // A copy, so that the blank entry added for an empty list does not touch the store's row.
  std::vector<std::string> prices = row->price;
  if (prices.empty()) prices.push_back("");
  // The popup may outlast this button, so its callback tests the reference first.
  engine::Ref<PopupSeasonPass_Pack> self(this);
  PopupManager::instance()->Initiate_SimplePopup(item, "simplepopup85", nullptr, [self] { if (self) self->Buy(); }, "cash", prices,
                                                 ResourceManager::ATLAS::Item_Dummy);
}

void PopupSeasonPass_Pack::Buy() {
  const ItemManager::ItemInfo* item = m_itemCode >= 0 ? ItemManager::instance()->Get_ItemInfo(m_itemCode) : nullptr;
  // The item's variable name serves as the product id.
  if (item) PurchaseManager::instance()->BuyProductID(item->m_strVariableName);
}

}  // namespace game
