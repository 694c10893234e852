#include "game/store/ShopScroll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/TextFormat.h"
#include "game/data/TableReader.h"
#include "game/popup/PopupManager.h"
#include "game/store/ButtonStoreItem.h"
#include "game/store/PackageController.h"
#include "game/store/StoreManager.h"

namespace game {

namespace {
using engine::UiBuilder;
constexpr engine::Vector2 kRow{900.0f, 100.0f};
}  // namespace

std::string ShopScroll::PriceText(const std::string& priceType, const std::vector<std::string>& prices) {
  const std::string first = prices.empty() ? std::string() : prices.front();
  if (first.empty() || first == "0") return PopupManager::instance()->GetOutputContext("label_shop_free");
  if (priceType == "cash") return first;
  auto amount = TableReader::WholeNumber(first);
  if (!amount) return first;
  return TextFormat::Money(priceType == "dollar" ? static_cast<int64_t>(*amount) : static_cast<int64_t>(*amount) * 100);
}

void ShopScroll::InitStoreSlotList(ItemManager::SHOP_TYPE type) {
  m_type = type;
  StoreManager* store = StoreManager::instance();
  std::vector<std::string> categories =
      type == ItemManager::SHOP_TYPE::currency ? store->Get_CurrencyShop_Category() : store->Get_MateriorShop_Category();
  ChangeCategory(categories.empty() ? std::string() : categories.front());
}

void ShopScroll::ChangeCategory(const std::string& category) {
  m_category = category;
  m_subCategory.clear();
  StoreManager* store = StoreManager::instance();
  if (m_type == ItemManager::SHOP_TYPE::currency) Fill(store->Get_CurrencyShopItemCode_Category(category));
  else Fill(store->Get_MateriorShopItemCode_Category(category));
}

void ShopScroll::ChangeSubCategory(const std::string& category, const std::string& subCategory) {
  m_category = category;
  m_subCategory = subCategory;
  StoreManager* store = StoreManager::instance();
  if (subCategory == "all") return ChangeCategory(category);
  if (m_type == ItemManager::SHOP_TYPE::currency) Fill(store->Get_CurrencyShopItemCode_SubCategory(category, subCategory));
  else Fill(store->Get_MateriorShopItemCode_SubCategory(subCategory));
}

void ShopScroll::Fill(std::vector<int> codes) {
  // Managed packages are listed only while their rule allows.
  std::vector<int> listed;
  for (int code : codes) {
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    if (!info) continue;
    if (PackageController::Is_Package(info->m_strVariableName) &&
        !PackageController::instance()->Can_Display_Package_forStore(info->m_strVariableName))
      continue;
    listed.push_back(code);
  }
  m_codes = std::move(listed);
  ResetDatas();
}

void ShopScroll::ResetDatas() {
  engine::GameObject* content = m_content ? m_content.get() : gameObject();
  StoreManager* store = StoreManager::instance();
  for (int i = 0; i < kMaxRows; ++i) {
    const std::string rowName = "Row" + std::to_string(i);
    engine::Transform* found = content->transform()->Find(rowName);
    engine::GameObject* row = found ? found->gameObject() : nullptr;
    if (i >= static_cast<int>(m_codes.size())) {
      if (row) row->SetActive(false);
      continue;
    }
    if (!row) {
      engine::Image* back = UiBuilder::CreatePanel(content, rowName, kRow, engine::Color{1.0f, 1.0f, 1.0f, 0.9f});
      row = back->gameObject();
      UiBuilder::Place(UiBuilder::RectOf(row), {0.5f, 1.0f}, {0.0f, -110.0f * static_cast<float>(i)});
      engine::Text* name = UiBuilder::CreateText(row, "Name", "", 36, engine::TextAnchor::MiddleLeft, {560.0f, 90.0f});
      UiBuilder::Place(UiBuilder::RectOf(name), {0.0f, 0.5f}, {30.0f, 0.0f});
      engine::Text* price = UiBuilder::CreateText(row, "Price", "", 36, engine::TextAnchor::MiddleRight, {300.0f, 90.0f});
      UiBuilder::Place(UiBuilder::RectOf(price), {1.0f, 0.5f}, {-30.0f, 0.0f});
      for (engine::Text* t : {name, price}) {
        t->color = engine::Color{0.2f, 0.15f, 0.1f, 1.0f};
        t->raycastTarget = false;
      }
    }
    row->SetActive(true);
    const int code = m_codes[i];
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    std::string price;
    if (const CurrencyShopData* c = store->Get_CurrencyShopData(code); c && m_type == ItemManager::SHOP_TYPE::currency) {
      price = PriceText(c->pricetype, c->price);
      if (store->Is_DailyItem(code) && !store->Can_BuyDailyItem(code)) price = PopupManager::instance()->GetOutputContext("label_shop_soldout");
    } else if (const MateriorShopData* m = store->Get_MateriorShopData(code)) {
      price = PriceText(m->pricetype, m->price);
    }
    row->transform()->Find("Name")->gameObject()->GetComponent<engine::Text>()->text = info ? info->m_strKorName : std::string();
    row->transform()->Find("Price")->gameObject()->GetComponent<engine::Text>()->text = price;
  }
}

// filled in by the store item button work
void ShopScroll::Item_UnselectedMode() {
  for (ButtonStoreItem* button : gameObject()->GetComponentsInChildren<ButtonStoreItem>(true)) button->Set_Selected(false);
}

}  // namespace game
