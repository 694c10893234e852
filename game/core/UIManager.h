// The registry of the screens of "Main": keeps the screens the composition root finds among its
// children (IScreenSet), the money texts, and the "new" marks of the special-shop button and the
// book's tabs with the item codes behind them.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/core/BookType.h"
#include "game/core/ItemManager.h"
#include "game/core/Singleton.h"

namespace game {

class NewIcon;
class Tutorial;
class UI_Doll;
class UI_Hall;
class UI_Harvest;
class UI_Kitchen;
class UI_Main;
class UI_Main_Money;
class UI_Option;
class UI_Roasting;
class UI_Spinning;
class UI_Title;

class UIManager : public Singleton<UIManager> {
 public:
  static constexpr const char* kTypeName = "UIManager";

  // Finds the screens among its children (inactive ones included), runs the hall screen's set-up
  // at once and brings up the shop and popup managers.
  void Awake() override;

  // Each stored screen; these three look the screen up among the children first when none is stored.
  UI_Main* UI_MAIN();
  UI_Hall* UI_HALL();
  UI_Option* UI_OPTION();
  // The options' how-to view at that page ("Howto_" and a page name), for screens below the options. // filled in by the options work
  void Open_OptionHowTo(const std::string& name);
  UI_Kitchen* UI_KITCHEN() const;
  UI_Harvest* UI_HARVEST() const;
  UI_Roasting* UI_ROASTING() const;
  UI_Spinning* UI_SPINNING() const;
  UI_Doll* UI_DOLL() const;
  game::UI_Title* UI_Title() const;
  game::UI_Title* UI_TITLE() const { return UI_Title(); }
  Tutorial* UI_TUTO() const;
  // Where the money display stands: the target of money-gain effects.
  engine::Vector3 MoneyLocation() const { return m_moneyLocation; }
  // The tutorial screen exists and is shown.
  bool IsTutorialActive() const;
  std::vector<int>& GetItemCodes() { return m_getItemCodes; }
  std::vector<int>& NewItemCodes() { return m_newItemCodes; }

  // Redraws the money display: Dollar in hundredths as "{0:N2}", Heart as a whole number. The texts
  // are kept in m_strShownDollar and m_strShownHeart, also while "Main" has no display laid out.
  void Refresh();
  // Shows or hides the money display and the achievements button, switches the main screen's story
  // mode and closes the book.
  void Set_StoryMode_UI(bool on);
  void Set_Active_MainUI(bool active);
  // Closes the popups (as a tap on their backdrop), every shop, the book, options and adventure.
  void TurnOff_UI();

  // ---- shop marks: the NewIcon under the main screen's special-shop button ----
  // material, interior (by their shop rows) or doll_deco (category holding "dolldeco"); else end.
  ItemManager::SHOP_TYPE Get_ShopType(int itemCode);
  // Called for every item added: lights the mark of material, interior and doll-decoration items
  // and remembers codes of 1 or more once.
  void SetActive_NewIcon_inStore(int itemCode);
  // Clears the kind's flag when no code is remembered, then shows the mark exactly when it is set.
  void TurnOn_NewIcon_inStore(ItemManager::SHOP_TYPE type);
  bool IsTurnOn_NewIcon_InStore(ItemManager::SHOP_TYPE type) const;
  // Clears the kind's flag; the mark is left as it is.
  void TurnOff_NewIcon_Store(ItemManager::SHOP_TYPE type);
  // Shows the mark when any kind's flag is set, else hides it.
  void Refresh_NewIcon_Shop();
  void Remove_GetStoreItemList(int itemCode);
  // Forgets every remembered code whose item has that sub-category.
  void Clear_GetItemCodeList(const std::string& subCategory);

  // ---- book marks: the NewIcons of the book's tab buttons and of the book button ----
  // Sets the tab's flag and mark, shows the book button's mark while any tab's flag is set and
  // appends a code of 1 or more (repeats allowed).
  void SetActive_NewIcon_inNote(BookType tab, bool active, int itemCode);
  bool IsNewActive_Note(BookType tab) const;
  void Clear_NewItemCodeList() { m_newItemCodes.clear(); }

  // By ItemManager::SHOP_TYPE currency 0 to doll_deco 5.
  std::array<bool, 6> m_isNewIconActive_Shop{};
  std::vector<int> m_getItemCodes;
  // By BookType ITEM 0 to QUEST 3.
  std::array<bool, 4> m_isNewIconActive_Note{};
  std::vector<int> m_newItemCodes;

  engine::Ref<UI_Main> m_mainUI;
  engine::Ref<UI_Kitchen> m_kitchinUI;
  engine::Ref<UI_Harvest> m_harvestUI;
  engine::Ref<UI_Hall> m_hallUI;
  // Looked up again when a screen made before the registry had its manager missed it.
  mutable engine::Ref<UI_Roasting> m_UIRasting;
  mutable engine::Ref<UI_Spinning> m_UISpinning;
  engine::Ref<UI_Doll> m_UIDoll;
  engine::Ref<game::UI_Title> m_UITitle;
  engine::Ref<UI_Main_Money> m_UIMoney;
  engine::Vector3 m_moneyLocation{};
  engine::Ref<Tutorial> m_UI_Tuto;
  engine::Ref<UI_Option> m_UI_Option;

  // The texts the money display last showed, and how many times it was redrawn.
  std::string m_strShownDollar;
  std::string m_strShownHeart;
  int m_iMoneyRefreshCount = 0;
  // Every code Add_Item reported, in order, whatever its shop.
  std::vector<int> m_newInStore;

 private:
  NewIcon* ShopMark();
  NewIcon* NoteButtonMark();
  NewIcon* TabMark(BookType tab);
};

}  // namespace game
