#include "game/store/StoreManager.h"

#include "engine/core/GameObject.h"
#include "game/core/UIManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/ShopScroll.h"

namespace game {

bool StoreManager::IsTurnOff_All() const { return !m_shopUI || !m_shopUI->activeSelf(); }

std::optional<std::string> StoreManager::Get_MateriorShopNote(int itemCode) const {
  auto it = m_materiorShopNotes.find(itemCode);
  if (it == m_materiorShopNotes.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> StoreManager::Get_InteriorShopNote(int itemCode) const {
  auto it = m_interiorShopNotes.find(itemCode);
  if (it == m_interiorShopNotes.end()) return std::nullopt;
  return it->second;
}

void StoreManager::Open_Shop(ItemManager::SHOP_TYPE type) { m_openedShop = ItemManager::Name(type); }

void StoreManager::ChangeCategory(const std::string& category) {
  m_openedShop = m_openedShop.substr(0, m_openedShop.find('/')) + "/" + category;
}

void StoreManager::ChangeSubCategory(const std::string& category, const std::string& subCategory) {
  m_openedShop = m_openedShop.substr(0, m_openedShop.find('/')) + "/" + category + "/" + subCategory;
}

void StoreManager::Close_AllShopUI() {
  if (m_shopUI) m_shopUI->SetActive(false);
  UIManager::instance()->Set_Active_MainUI(true);
}

bool StoreManager::Pack_DollItems(int itemCode, int count) {
  m_packedDollItems.emplace_back(itemCode, count);
  return true;
}

void StoreManager::Close_Shop() {
  if (!PopupManager::instance()->IsTurnOff_All()) return;
  ++m_iCloseShopCount;
  if (m_shopUI) m_shopUI->SetActive(false);
  UIManager::instance()->Set_Active_MainUI(true);
}

engine::GameObject* StoreManager::Get_CurrentSlotScroll() const {
  engine::GameObject* list = m_currentSlotScroll.get();
  if (!list || !list->GetComponent<ShopScroll>()) return nullptr;
  return list;
}

}  // namespace game
