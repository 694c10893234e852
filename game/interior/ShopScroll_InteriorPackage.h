// The interior package shop: tabs for "all", each package category and "SET"; package slots under the
// package tabs, the player's saved interior sets, empty set slots and the button selling more slots
// under "SET".
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/interior/IInteriorPackageShop.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace game {

class ButtonSubCategory;

class ShopScroll_InteriorPackage : public engine::Cloneable<ShopScroll_InteriorPackage>, public IInteriorPackageShop {
 public:
  // The vertical pitch of one set slot in the set list.
  static constexpr float kCustomSlotPitch = 290.0f;

  // The hidden shop under parent: the tab row on top, the two slot roots under one scroll content.
  static ShopScroll_InteriorPackage* Layout(engine::GameObject* parent, engine::Vector2 size);

  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;

  // One hidden package slot per package.
  void Init_InteriorPackageShopScroll() override;
  // Rebuilds the tabs and shows "all".
  void Open_InteriorPackShop() override;
  void ChangeSubCategory(const std::string& category, const std::string& subCategory);
  void Refresh() override;
  void Init_CustomSlotList() override;
  void Save_Pos() override;
  void Reload_Pos() override;
  void Set_CustomSlotListScroll() override;
  void ValueFix();
  void GoToStore();
  // One more slot for hearts; nothing when short.
  void Buy_Slot();
  void Buy_Slot_Package();

  // The tab names in order and the package names shown, for the screen's checks.
  const std::vector<std::string>& Tabs() const { return m_subCategoryList; }
  const std::vector<std::string>& Shown() const { return m_currentPackageNameList; }
  int CustomSlotCount() const { return static_cast<int>(m_customSlotList.size()); }
  bool StoreButtonShown() const;

  engine::Ref<engine::ScrollRect> m_scrollBar;
  engine::Ref<engine::GameObject> m_gotoStoreButton;
  engine::Ref<engine::GameObject> m_slotRoot;
  engine::Ref<engine::GameObject> m_customSlotListRoot;
  engine::Ref<engine::GameObject> m_storeSlot;
  engine::Ref<engine::GameObject> m_customSlot;
  engine::Ref<engine::GameObject> m_customNullSlot;
  engine::Ref<engine::GameObject> m_categoryRoot;
  engine::Ref<engine::GameObject> m_subCategoryRoot;
  engine::Ref<engine::GameObject> m_subCategoryBtn;
  std::string m_categoryName = "interior_package";
  std::vector<engine::Ref<engine::GameObject>> m_slotList;
  std::vector<engine::Ref<engine::GameObject>> m_customSlotList;
  std::vector<engine::Ref<ButtonSubCategory>> m_subCategoryButtonList;
  std::vector<std::string> m_subCategoryList;
  std::vector<std::string> m_currentPackageNameList;
  float m_save_y = 0.0f;

 private:
  void AddItem(int index, const std::string& name);
  void Clear_Tabs();
  void Build_Tabs();
  // The content's vertical position, x kept.
  void Move_Content(float y);
};

}  // namespace game
