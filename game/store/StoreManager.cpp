#include "game/store/StoreManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/UIManager.h"
#include "game/data/TableReader.h"
#include "game/season/SeasonPassManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/MaterialBag.h"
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

const InteriorShopData* StoreManager::Get_InteriorShopData(int itemCode) {
  if (!m_interiorShopRead) {
    m_interiorShopRead = true;
    if (auto rows = TableReader::Read("JsonShopData_Interior.json")) {
      for (const TableReader::Row& row : *rows) {
        InteriorShopData data = InteriorShopData::FromRow(row.cells);
        std::optional<int> code = TableReader::WholeNumber(data.itemcode);
        if (code) m_interiorShopRows.emplace(*code, data);
      }
    } else {
      engine::Log::Error("StoreManager: interior shop table unreadable");
    }
  }
  auto it = m_interiorShopRows.find(itemCode);
  if (it == m_interiorShopRows.end()) return nullptr;
  InteriorShopData& row = it->second;
  SeasonPassManager* season = SeasonPassManager::instance();
  if (!row.note.empty() && row.note != season->m_currentSeasonCode && season->Is_PrevSeasonItem(row.note) &&
      row.pricetype == "sesson" && row.price != "0") {
    row.pricetype = "heart";
  }
  return &row;
}

const CurrencyShopData* StoreManager::Get_CurrencyShopData(int itemCode) {
  if (!m_currencyShopRead) {
    m_currencyShopRead = true;
    if (auto rows = TableReader::Read("JsonShopData_CurrencyShop.json")) {
      for (const TableReader::Row& row : *rows) {
        CurrencyShopData data = CurrencyShopData::FromRow(row.cells);
        if (std::optional<int> code = TableReader::WholeNumber(data.itemcode)) m_currencyShopRows.emplace(*code, data);
      }
    } else {
      engine::Log::Error("StoreManager: currency shop table unreadable");
    }
  }
  auto it = m_currencyShopRows.find(itemCode);
  return it == m_currencyShopRows.end() ? nullptr : &it->second;
}

const MateriorShopData* StoreManager::Get_MateriorShopData(int itemCode) {
  if (!m_materiorShopRead) {
    m_materiorShopRead = true;
    if (auto rows = TableReader::Read("JsonShopData_Materior.json")) {
      for (const TableReader::Row& row : *rows) {
        MateriorShopData data = MateriorShopData::FromRow(row.cells);
        if (std::optional<int> code = TableReader::WholeNumber(data.itemcode)) m_materiorShopRows.emplace(*code, data);
      }
    } else {
      engine::Log::Error("StoreManager: material shop table unreadable");
    }
  }
  auto it = m_materiorShopRows.find(itemCode);
  return it == m_materiorShopRows.end() ? nullptr : &it->second;
}

void StoreManager::Init_Popup(const std::string& variableName, bool fromGarden) {
  engine::Recorder::Record("StoreManager", "Init_Popup", engine::Recorder::Join({variableName, engine::Recorder::Flag(fromGarden)}));
  engine::Log::Info("StoreManager: bought " + variableName + (fromGarden ? " in the garden" : ""));
}

int StoreManager::Parse_Date(const std::string& time) {
  if (time.empty()) return -1;
  return TableReader::WholeNumber(time.substr(0, 8)).value_or(-1);
}

void StoreManager::ChangeScrollValue_ItemName_currency(const std::string& variableName) {
  engine::Recorder::Record("StoreManager", "ChangeScrollValue_ItemName_currency", variableName);
}

void StoreManager::Open_Shop(ItemManager::SHOP_TYPE type) {
  engine::Recorder::Record("StoreManager", "Open_Shop", ItemManager::Name(type));
}

void StoreManager::ChangeCategory(const std::string& category) {
  engine::Recorder::Record("StoreManager", "ChangeCategory", category);
}

void StoreManager::ChangeSubCategory(const std::string& category, const std::string& subCategory) {
  engine::Recorder::Record("StoreManager", "ChangeSubCategory", engine::Recorder::Join({category, subCategory}));
}

void StoreManager::Open_Shop_forKitchenDisplay(int slotIndex) {
  // No package offers exist until the shop screens are built, so there is nothing to clear.
  Open_Shop(ItemManager::SHOP_TYPE::material);
  ChangeCategory(ItemManager::Name(ItemManager::CATEGORY::tea_mat));
  m_iKitchenDisplaySlot = slotIndex;
  m_isOpenForKitchenDisplay = true;
  if (MaterialBag* bag = MaterialBag::Find()) bag->Open();
}

void StoreManager::Close_AllShopUI() {
  if (m_shopUI) m_shopUI->SetActive(false);
  UIManager::instance()->Set_Active_MainUI(true);
}

bool StoreManager::Pack_DollItems(int itemCode, int count) {
  engine::Recorder::Record("StoreManager", "Pack_DollItems", engine::Recorder::Join({std::to_string(itemCode), std::to_string(count)}));
  return true;
}

void StoreManager::Close_Shop() {
  if (!PopupManager::instance()->IsTurnOff_All()) return;
  engine::Recorder::Record("StoreManager", "Close_Shop");
  if (m_shopUI) m_shopUI->SetActive(false);
  UIManager::instance()->Set_Active_MainUI(true);
}

engine::GameObject* StoreManager::Get_CurrentSlotScroll() const {
  engine::GameObject* list = m_currentSlotScroll.get();
  if (!list || !list->GetComponent<ShopScroll>()) return nullptr;
  return list;
}

}  // namespace game
