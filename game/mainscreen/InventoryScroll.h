// The bag: what the player owns, in four category tabs with sub-category tabs, as a recycled list of item
// cells over the item info panel, with the shop's new marks and a shortcut to the shop when a tab is empty.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/widgets/IRecycleScrollRectDataProvider.h"

namespace engine {
class Animator;
class GameObject;
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

class PopupShopInfo;
class RecycleScrollRect;

class InventoryScroll : public engine::Component, public IRecycleScrollRectDataProvider {
 public:
  enum class FILTER { EVERYTHING = 0, SOMETHING_HAVE = 1, SOMETHING_HAVENT = 2, SOMETHING_UNSALE = 3 };

  // Lower inset of the list while the info panel is open: the panel's height.
  static constexpr float kPanelInset = 580.0f;
  static constexpr float kPanelDelay = 0.5f;

  // The bag of the store's screen, when laid out.
  static InventoryScroll* Find();

  void Awake() override;
  void Start() override;
  // Showing the bag: the reduced main screen, the title, the tabs rebuilt on "tea_mat", the panel open,
  // then the one-time package notice that waits for the bag.
  void OnEnable() override;
  // Hiding the bag, whoever hides it: the main screen back, the kitchen's fill mode ended, the marks settled.
  void OnDisable() override;
  // The back key hides the bag when nothing lies over it.
  void Update() override;

  const std::string& CATEGORY() const { return m_category; }
  const std::string& SUB_CATEGORY() const { return m_subCategory; }
  PopupShopInfo* popup() const { return m_popup.get(); }

  void ChangeCategory(const std::string& _category);
  // Builds the list of the tab.
  void ChangeSubCategory(const std::string& _category, const std::string& _subCategory);
  void TurnOff_New(const std::string& _category, const std::string& _subCategory);
  void TurnOff_New(int _itemCode);
  // Hides the selection mark of every cell.
  void Item_UnselectedMode();
  // A shop closing over the bag: the current category from its first sub-category.
  void Init_Datas();
  void Set_PopupAnim(bool _isOpen);
  // The first code of the list; -1 for an empty list.
  int Get_FirstSlotCode() const;
  void ResetDatas() {}
  void OnClick_PopHandle() { Set_PopupAnim(!m_isOpen); }
  void VisibleByFilter(FILTER _filter);
  void Visible_Everything();
  void Visible_SomethingUnsale();

  int GetCellCount() override;
  void SetCell(engine::RectTransform* cell, int index) override;

  // Whether the bag may list the item of that variable name at all.
  static bool Can_Display(const std::string& _name);
  // The tea materials held by number that no shop sells (leaves picked in the garden, dried on the
  // rack or roasted), in catalogue order: all of them, or those of one sub-category tab.
  static std::vector<int> Held_Unsold(const std::string& _subCategory);

  const std::vector<int>& Codes() const { return m_currentItemsCodes; }
  bool IsPanelOpen() const { return m_isOpen; }

  engine::Ref<engine::Text> m_title;
  engine::Ref<RecycleScrollRect> m_scrollRect;
  engine::Ref<engine::Scrollbar> m_scrollBar;
  engine::Ref<engine::GameObject> m_addIcon;
  engine::Ref<engine::Animator> m_popupAnim;
  // The panel object the animator's "isOpen" drives; shown and hidden with it.
  engine::Ref<engine::GameObject> m_popupPanel;
  engine::Ref<engine::GameObject> m_subCategoryRoot;
  engine::Ref<engine::GameObject> m_subCategoryBtn;
  std::vector<engine::Ref<engine::GameObject>> m_categoryButtonList;
  std::vector<std::string> m_categoryList;
  std::vector<engine::Ref<engine::GameObject>> m_subCategoryButtonList;
  std::vector<std::string> m_subCategoryList;
  std::vector<int> m_currentItemsCodes;
  std::vector<std::string> m_newCategory;
  std::vector<std::string> m_newSubCategory;
  std::string m_category;
  std::string m_subCategory;
  engine::Ref<PopupShopInfo> m_popup;
  bool m_isOpen = false;

 private:
  void Reset_CategoryList();
  void Rebuild_SubCategoryTabs(const std::string& _category);
  void Paint_Tabs();
  void TurnOn_New();
  void RefreshSlot();
  void Set_TabBadge(engine::GameObject* tab, bool on);
  int IndexOfCategory(const std::string& category) const;
  int IndexOfSubCategory(const std::string& subCategory) const;
};

}  // namespace game
