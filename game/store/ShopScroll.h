// Stand-in until the store screens are built; then rewritten: a shop list.
// Until then: a shop list that shows the items of one category as plain rows of name and price, and
// filters them (recorded).
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Recorder.h"
#include "game/core/ItemManager.h"

namespace engine {
class GameObject;
}

namespace game {

class ShopScroll : public engine::Component {
 public:
  enum class FILTER { EVERYTHING = 0, SOMETHING_HAVE = 1, SOMETHING_HAVENT = 2, SOMETHING_UNSALE = 3 };
  static constexpr int kMaxRows = 10;

  // Shows all items of the list, only owned ones, only ones not owned, or only those not on sale;
  // recorded (the filter's number) until the list is built.
  virtual void VisibleByFilter(FILTER filter) {
    engine::Recorder::Record("ShopScroll", "VisibleByFilter", std::to_string(static_cast<int>(filter)));
  }

  // Fills the list for the shop on its first category.
  void InitStoreSlotList(ItemManager::SHOP_TYPE type);
  void ChangeCategory(const std::string& category);
  void ChangeSubCategory(const std::string& category, const std::string& subCategory);
  // Draws the rows again (counts, sold-out marks).
  void ResetDatas();
  // filled in by the store item button work: clears the selection marks of the list's item buttons.
  virtual void Item_UnselectedMode();
  // filled in by the store item button work: clears the item's "new" mark in the list; recorded by code.
  void TurnOff_New(int itemCode) { engine::Recorder::Record("ShopScroll", "TurnOff_New", std::to_string(itemCode)); }

  // The price text of a shop row: hundredths of Dollar or whole hearts as "{0:N2}", real money as written.
  static std::string PriceText(const std::string& priceType, const std::vector<std::string>& prices);

  ItemManager::SHOP_TYPE m_type = ItemManager::SHOP_TYPE::currency;
  std::string m_category;
  std::string m_subCategory;
  std::vector<int> m_codes;
  // Rows "Row0".. under this object, each with the Texts "Name" and "Price".
  engine::Ref<engine::GameObject> m_content;

 private:
  void Fill(std::vector<int> codes);
};

}  // namespace game
