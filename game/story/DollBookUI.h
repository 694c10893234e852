// The doll tab of the book: the released catalogue dolls, found or not, then the player's custom
// doll slots (kept dolls, empty slots, the add-slot cell), with four filters and the favourites view.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/widgets/IRecycleScrollRectDataProvider.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BookItem;
class RecycleScrollRect;
class UI_Book;

class DollBookUI : public engine::Cloneable<DollBookUI>, public IRecycleScrollRectDataProvider {
 public:
  // The tab's page content under page: the filter buttons, the list, the slot count and the item
  // popup below the list.
  static DollBookUI* Layout(engine::GameObject* page);

  void RemapReferences(const engine::CloneMap& map) override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void Init_FavoriteItemList();
  virtual void Init();
  virtual void RefreshSlot();
  virtual void Display_Favorite();
  virtual void Display_All();
  virtual bool Check_IsFavorite(int itemCode);
  bool Check_IsFavorite(const std::string& key);
  int GetCellCount() override;
  void SetCell(engine::RectTransform* cell, int index) override;

  void Reset_ItemCodeList(bool checkSP);
  void Reset_ItemCodeList_Season();
  void Reset_CustomDollCode();
  int Get_CurrentCount();
  int Get_MaxCount();
  bool Judge_CanDisplay_Currency() { return true; }
  void Set_CustomDollUI(engine::GameObject* cell, const std::string& key);
  void OnClick_All();
  void OnClick_Define();
  void OnClick_Custom();
  void OnClick_SeasonPass();
  void ChangeColor_Default();
  void CheckAndDisplay_ItemPopup();
  void Init_FavoriteDollCodeList();
  // After slots were bought: the slot cells again, the list scrolled to its end next frame.
  void Refresh_DollBook();
  void Set_Value();
  // The favourites switch's flip, and the book's redisplay in the current mode.
  void OnClick_SetFavorite();
  void Update_BookItem();
  // A tapped cell shown in the item popup.
  void Display_Popup(BookItem* bookItem);
  void ClearItemBook();

  const std::vector<int>& ItemCodes() const { return m_itemCodeList; }
  const std::vector<std::string>& CustomDollCodes() const { return m_customDollCodeList; }

  static constexpr int m_customDollSlotCount_Basic = 15;
  int m_customDollSlotCount = 15;
  engine::Ref<engine::Text> m_allButtonText;
  engine::Ref<engine::Text> m_defineButtonText;
  engine::Ref<engine::Text> m_customButtonText;
  engine::Ref<engine::Text> m_seasonPassButtonText;
  std::vector<std::string> m_customDollCodeList;
  std::vector<std::string> m_favoriteCustomDollCodeList;

  engine::Ref<engine::GameObject> m_bookPopup;
  engine::Ref<UI_Book> m_bookUI;
  engine::Ref<RecycleScrollRect> m_scrollRect;
  engine::Ref<engine::Text> m_warningText;
  // Kept dolls of the slots the player has; shown above the list.
  engine::Ref<engine::Text> m_slotCountText;
  std::vector<int> m_itemCodeList;
  std::map<int, bool> m_itemDataDict;
  std::vector<int> m_favoriteItemList;
  bool m_isFavoriteMode = false;
  bool m_cantDisplay = false;

 private:
  // Binds the probe as SetCell would bind index 0: the popup is prepared from it, since the list
  // makes its cells over the next frames.
  BookItem* FirstEntry();
  void ShowWarning(const std::string& code);
  void Write_SlotCount();
  engine::Ref<BookItem> m_probe;
};

}  // namespace game
