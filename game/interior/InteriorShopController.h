// The shops at the bottom of the edit mode: the interior item list (with its tabs and filter row), the
// package shop and the wall, table and coaster shop. It shows exactly one, switches between them with
// its buttons, remembers which, and opens the buy list for the store and the saved-set screens.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/interior/InteriorBuyList.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonCategory_Interior;
class IInteriorPackageShop;
class InteriorSetPopup;
class InteriorShop_Table;
class InteriorShop_Wall;
class RecycleShopScroll_Interior;

class InteriorShopController : public engine::Cloneable<InteriorShopController> {
 public:
  enum class TYPE { item = 0, package = 1, coaster = 2 };

  // The hidden shops over the bottom of the edit-mode panel; the buy list is the screen's.
  static InteriorShopController* Layout(engine::GameObject* panel, InteriorBuyList* buyList);

  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;

  // Fills the item list (and the package shop) once the store's tables are there.
  void Init_Controller();
  // The edit mode's shops, or none before the hall's screen is built.
  static InteriorShopController* Current();

  // The item shop, as the store opens it, with the switch buttons set for it.
  void Open_InteriorShop();
  void Open_InteriorItemShop();
  // The packages and saved sets.
  void Open_InteriorPackageShop();
  void Open_InteriorTableShop();
  // The switch between the item shop and the package shop.
  void Go_PackageToItem();
  void Go_ItemToPackage();
  class InteriorSetPopup* InteriorSetPopup() const { return m_interiorSetPopup.get(); }
  // A package popup or the set name input is open over the shops.
  bool Popup_Open() const;
  void Close();
  void Close_All();
  // The item shop, else the package shop, else the deco shop, when shown; else none.
  engine::GameObject* Get_CurrentActiveShop() const;
  bool IsActive() const;
  TYPE Get_Type() const { return m_type; }
  void Open_BuyList(InteriorBuyList::CanInteriorImmeidately_Func callback);
  // Forwarded to the package shop when there is one.
  void Refresh_PackageShop();
  void Save_CustomeShopPos();
  void Reload_CustomShopPos();
  void Refresh_SetUI();
  void SetUI_Scroll();
  // The package shop, where one is laid out: its object carries a component with the shop's steps.
  void Set_PackageShop(engine::GameObject* shop);

  engine::Ref<engine::GameObject> m_filterButtonObject;
  engine::Ref<engine::GameObject> m_scrollShopParent;
  engine::Ref<engine::GameObject> m_itemShopPanel;
  engine::Ref<RecycleShopScroll_Interior> m_interiorItemShop;
  engine::Ref<engine::GameObject> m_interiorPackageShop;
  engine::Ref<InteriorShop_Table> m_interiorTableShop;
  engine::Ref<InteriorBuyList> m_buyList;
  engine::Ref<class InteriorSetPopup> m_interiorSetPopup;
  engine::Ref<class CustomInteriorInputName> m_inputName;
  engine::Ref<ButtonCategory_Interior> m_tableButton;
  engine::Ref<ButtonCategory_Interior> m_itemButton;
  engine::Ref<ButtonCategory_Interior> m_packageButton;
  engine::Ref<engine::GameObject> m_switchRow;
  TYPE m_type = TYPE::item;

 private:
  IInteriorPackageShop* PackageShop() const;
  // The item panel's height control.
  InteriorShop_Wall* Heights() const;
  void Show_Switches();
};

}  // namespace game
