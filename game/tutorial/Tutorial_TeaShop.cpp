#include "game/tutorial/Tutorial_TeaShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/core/ItemManager.h"
#include "game/popup/PopupCalls.h"
#include "game/store/Item_Store.h"
#include "game/store/PopupShopInfo.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

using engine::GameObject;

namespace {

constexpr const char* kShop = "StoreManager/Shop/Material/";

GameObject* ShopPart(const std::string& path) { return Tutorial_AreaPieces::Live((kShop + path).c_str()); }

PopupShopInfo* InfoPopup() {
  GameObject* popup = StoreManager::instance()->m_storePopup.get();
  return popup ? popup->GetComponent<PopupShopInfo>() : nullptr;
}

// The stage's item, and the sub-category of the tea materials it is listed under.
const char* StageItem(int stage) {
  switch (stage) {
    case 2: return "Freshtea_Leaf";
    case 4:
    case 6: return "Greentea_Leaf";
    case 9: return "Coffee";
    default: return nullptr;
  }
}

// Waits for the list to lay the switched tab out, then lays the shown item over its slot.
engine::Routine Create(engine::Ref<GameObject> item, std::string itemName) {
  co_await engine::WaitEndOfFrame();
  co_await engine::WaitEndOfFrame();
  if (!item) co_return;
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemName);
  if (!info) co_return;
  // A list that does not show the item answers the origin: the info popup alone shows it then.
  const engine::Vector3 slot = StoreManager::instance()->Get_Pos(itemName);
  if (slot.x == 0.0f && slot.y == 0.0f) {
    item->SetActive(false);
    co_return;
  }
  item->transform()->setPosition(slot);
  item->SetActive(true);
}

}  // namespace

void Tutorial_TeaShop::Tuto(int stage) {
  HideAll();
  if (auto* button = m_bottonButton ? m_bottonButton->GetComponent<ButtonPopup>() : nullptr)
    button->Initiate(PopupCalls::Text("toast_0078"), "", "button_green_shop", "");
  if (const char* itemName = StageItem(stage)) {
    StoreManager* store = StoreManager::instance();
    store->ChangeCategory("tea_mat");
    store->ChangeSubCategory("tea_mat", stage == 9 ? "nontea" : "tea");
    // Shown by the placing, once it stands over the list's slot.
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemName);
    if (auto* view = m_item ? m_item->GetComponent<Item_Store>() : nullptr; view && info)
      view->SetItemInfo(info->m_iItemCode, ItemManager::SHOP_TYPE::material);
    StopCoroutine("Create");
    StartCoroutine(Create(m_item, itemName), "Create");
    PopupShopInfo* popup = InfoPopup();
    if (popup && info && popup->gameObject()->activeInHierarchy()) popup->DisplayItemInfo(info->m_iItemCode);
    if (stage != 9) {
      Show(m_rightBox_info.get());
      return;
    }
  }
  PopupShopInfo* popup = InfoPopup();
  switch (stage) {
    case 0:
    case 11: break;
    case 1: Frame(m_title.get(), ShopPart("Title")); break;
    case 3: Cover(m_bottonButton.get(), popup && popup->m_button ? popup->m_button->gameObject() : nullptr); break;
    case 5: Frame(m_navi.get(), ShopPart("Basic/Categories")); break;
    case 7: Frame(m_note.get(), ShopPart("StorePopup/Frame")); break;
    case 8: Frame(m_bill.get(), ShopPart("StorePopup/PriceRow")); break;
    case 9: Cover(m_garvageButton.get(), popup && popup->m_btnGarvage ? popup->m_btnGarvage->gameObject() : nullptr); break;
    case 10: Frame(m_filter.get(), ShopPart("BtnFilter")); break;
    default: return;
  }
  Show(m_rightBox_Full.get());
}

}  // namespace game
