// A shop list: the scroll view of a shop screen with its category and sub-category tabs. The currency
// list shows plain slots; the material list shows banner, long and basic slots. Slots are pooled and
// reused by position, never destroyed; the display rules decide which filled slots stay shown.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/ItemManager.h"

namespace engine {
class GameObject;
}

namespace game {

class ShopScroll : public engine::Component {
 public:
  enum class FILTER { EVERYTHING = 0, SOMETHING_HAVE = 1, SOMETHING_HAVENT = 2, SOMETHING_UNSALE = 3 };

  // Leaving the list ends its NEW marks.
  void OnDisable() override;

  // Makes the first slots once: the currency list one per item of its category "Item", the material
  // list 2 banner, 10 long and one basic slot per item of its category "doll".
  virtual void Init_ShopScroll(ItemManager::SHOP_TYPE type);
  // The same a slot at a time: how many slots a round makes, and slot index of the round made now
  // (in order, from 0), so a round can be made a few slots a frame.
  size_t Init_SlotCount(ItemManager::SHOP_TYPE type) const;
  void Init_Slot(ItemManager::SHOP_TYPE type, size_t index);
  virtual void Init_InteriorItemShopScroll() {}
  // Rebuilds the tabs for the shop type and opens the first category.
  virtual void InitStoreSlotList(ItemManager::SHOP_TYPE type);
  virtual void Open_InteriorItemShop();
  // Opens a category at its first sub-category and scrolls to the top.
  void ChangeCategory(const std::string& category);
  // Fills the list with the category's items ("all") or the sub-category's, then scrolls to the top.
  virtual void ChangeSubCategory(const std::string& category, const std::string& subCategory);
  virtual void Item_UnselectedMode();
  // Shows the filled items the display rules allow that pass the filter; banner slots stay hidden.
  virtual void VisibleByFilter(FILTER filter);
  virtual void Visible_AboutCode(const std::string& code) { (void)code; }
  // After an opening, a purchase, a sale or a grant: hidden slots whose prerequisite is now owned come
  // back, and the shown ones are judged again and redrawn.
  virtual void ResetDatas();

  // The centre on screen of the first shown slot of the item; zero when the fill lacks it.
  engine::Vector3 Get_Pos(int itemCode) const;
  bool IsSlotActive(int itemCode) const;
  // The item of the first shown slot with a store button; -1 when none is shown.
  int Get_FirstSlotCode() const;
  // Scrolls so that the shown slot of the item is in view; unchanged when no shown slot has it.
  void ChangeScrollValue_ItemName_currency(const std::string& itemName);
  const std::vector<int>& GetCurrentShopTypeItemCode() const { return m_currentShopTypeItemsCodes; }
  void ScrollSizeReset();
  void Refresh_CurrencyShop() {}
  // Refills the list with every item of its shop type as plain slots.
  void ChangeShopType(ItemManager::SHOP_TYPE type);

  // ---- display rules ----
  static bool Judge_CanDisplay_Currency(const std::string& itemName);
  static bool Judge_CanDisplay_Mat(const std::string& itemName);
  bool IsCategoryItemExist(const std::string& category) const;
  bool IsSubCategoryItemExist(const std::string& subCategory) const;

  // ---- NEW badges ----
  void TurnOn_New();
  void TurnOn_New_InteriorShop();
  void TurnOff_Category(const std::string& category);
  void TurnOff_SubCategory(const std::string& subCategory);
  void TurnOff_New(int itemCode);
  void Remove_GetItemCode();
  void TurnOff_ShopNewIcon();

  // Screen layout.
  engine::Ref<engine::GameObject> m_slotRoot;
  engine::Ref<engine::GameObject> m_bannerRoot;
  engine::Ref<engine::GameObject> m_longRoot;
  engine::Ref<engine::GameObject> m_basicRoot;
  engine::Ref<engine::GameObject> m_storeSlot;
  engine::Ref<engine::GameObject> m_banner;
  engine::Ref<engine::GameObject> m_storeSlot_long;
  engine::Ref<engine::GameObject> m_categoryRoot;
  engine::Ref<engine::GameObject> m_categoryBtn;
  engine::Ref<engine::GameObject> m_subCategoryRoot;
  engine::Ref<engine::GameObject> m_subCategoryBtn;
  std::string m_categoryName;

  std::vector<engine::Ref<engine::GameObject>> m_slotList;
  std::vector<engine::Ref<engine::GameObject>> m_hideSlotList;
  std::vector<engine::Ref<engine::GameObject>> m_basicSlotList;
  std::vector<engine::Ref<engine::GameObject>> m_bannerSlotList;
  std::vector<engine::Ref<engine::GameObject>> m_longSlotList;
  std::vector<engine::Ref<engine::GameObject>> m_categoryButtonList;
  std::vector<std::string> m_categoryList;
  std::vector<engine::Ref<engine::GameObject>> m_subCategoryButtonList;
  std::vector<std::string> m_subCategoryList;
  std::vector<int> m_currentShopTypeItemsCodes;
  std::vector<int> m_currentItemsCodes;
  ItemManager::SHOP_TYPE m_shopType = ItemManager::SHOP_TYPE::currency;
  std::vector<int> m_thisShopGetItemCodes;

 protected:
  void Set_Category();
  void AddCategoryMenu();
  void AddSubCategoryMenu(const std::string& category);
  void ClearSubCategoryButton();
  void ClearStore();
  // A material item in the layout of its row ("banner", "long", else basic) at its fill position.
  void AddItem(int itemCode, const std::string& layoutType, int position);
  // A plain slot at the position (the currency list and ChangeShopType).
  void AddItem(int itemCode, int position);
  void ScrollToTop();
  void RebuildLayout();

 private:
  engine::GameObject* MakeSlot(engine::GameObject* templateSlot, engine::GameObject* parent);
  void Mark_New(engine::GameObject* slot, int itemCode);
  void Visible(FILTER filter);
  // The package rule, else the display rules of the list's shop type.
  bool May_List(const ItemManager::ItemInfo& info) const;
  void Select_Tabs(const std::string& category, const std::string& subCategory);
  // Loads the shop type's codes (and the tabs) when none are loaded.
  void Ensure_Codes();
  // The codes of the list's shop type from the store's tables.
  void Load_Codes();
  bool m_isInitiating = false;
  bool m_isOpened = false;
};

}  // namespace game
