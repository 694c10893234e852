// Stand-in until the store is built; then rewritten: the manager of the shop screens, rows and packs.
// Until then: whether any shop screen is open.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/core/Singleton.h"
#include "game/data/CurrencyShopData.h"
#include "game/data/InteriorShopData.h"
#include "game/data/MateriorShopData.h"

namespace engine {
class GameObject;
}

namespace game {

class StoreManager : public Singleton<StoreManager> {
 public:
  static constexpr const char* kTypeName = "StoreManager";

  // True when no shop screen is open: the shop frame is missing or closed.
  bool IsTurnOff_All() const;

  // The note of the item's material-shop row; none when the material shop has no row for it. Until
  // the shop rows are read, the rows are the notes put in m_materiorShopNotes.
  std::optional<std::string> Get_MateriorShopNote(int itemCode) const;

  // The same for the interior shop's rows (m_interiorShopNotes until its rows are read).
  std::optional<std::string> Get_InteriorShopNote(int itemCode) const;
  // The interior shop's row of the item, the table read at the first call; null without a row. A
  // past season's priced "sesson" row is sold for hearts.
  const InteriorShopData* Get_InteriorShopData(int itemCode);
  // Scrolls the open currency shop to the item; recorded until the shop screens are built.
  void ChangeScrollValue_ItemName_currency(const std::string& variableName);
  // The yyyyMMdd of a "yyyyMMddHHmmss" text; -1 for an empty text.
  static int Parse_Date(const std::string& time);
  std::map<int, InteriorShopData> m_interiorShopRows;
  bool m_interiorShopRead = false;

  // The item's first row of the currency shop, respectively the material shop, each table read at
  // its first call; null without a row.
  const CurrencyShopData* Get_CurrencyShopData(int itemCode);
  const MateriorShopData* Get_MateriorShopData(int itemCode);
  std::map<int, CurrencyShopData> m_currencyShopRows;
  std::map<int, MateriorShopData> m_materiorShopRows;
  bool m_currencyShopRead = false;
  bool m_materiorShopRead = false;

  // The getting popup of a bought item; recorded ("variableName fromGarden") until the shop
  // screens are built.
  void Init_Popup(const std::string& variableName, bool fromGarden);
  // This build sells the Android products only.
  bool Is_IOS_Package() const { return false; }
  std::string Convert_IOS(const std::string& variableName) const { return variableName; }

  // Hides every shop screen, then shows the main screen again.
  void Close_AllShopUI();

  // Opens the shop screen of that type (by its name), then its category and sub-category; recorded
  // until the shop screens are built.
  void Open_Shop(ItemManager::SHOP_TYPE type);
  void ChangeCategory(const std::string& category);
  void ChangeSubCategory(const std::string& category, const std::string& subCategory);

  // Opens the shop's bag on tea_mat for an empty slot of the shown kitchen display; a material
  // picked there is placed on that slot (see MaterialBag).
  void Open_Shop_forKitchenDisplay(int slotIndex);
  int m_iKitchenDisplaySlot = -1;
  bool m_isOpenForKitchenDisplay = false;

  engine::Ref<engine::GameObject> m_shopUI;
  // The interior shop's info panel; carries a PopupInteriorShopInfo.
  engine::Ref<engine::GameObject> m_interiorStorePopup;
  std::map<int, std::string> m_materiorShopNotes;
  std::map<int, std::string> m_interiorShopNotes;

  // A paper-pattern set or cotton pack, unpacked instead of counted: the codes in m_packDollItems
  // until the store's pack table is built.
  bool Is_PackDollItem(int itemCode) const { return m_packDollItems.count(itemCode) > 0; }
  // Unpacks the set count times; recorded ("itemCode count"). Gives true.
  bool Pack_DollItems(int itemCode, int count);
  // Nothing while a popup is open; otherwise hides the shop frame and shows the main screen again
  // (recorded).
  void Close_Shop();
  // The object of the open shop list when it carries a ShopScroll, else none.
  engine::GameObject* Get_CurrentSlotScroll() const;
  std::set<int> m_packDollItems;
  // The open shop list; none when no list is open.
  engine::Ref<engine::GameObject> m_currentSlotScroll;
};

}  // namespace game
