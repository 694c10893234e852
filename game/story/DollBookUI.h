// The doll tab of the book: the released catalogue dolls, found or not, then the player's custom
// doll slots (kept dolls, empty slots, the add-slot cell), with four filters and the favourites view.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/story/BookUIList.h"
#include "game/widgets/IRecycleScrollRectDataProvider.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BookItem;

class DollBookUI : public BookUIList, public IRecycleScrollRectDataProvider {
 public:
  // The tab's content on its page: the filter buttons, the favourites switch, the slot count and
  // the list; the item popup given is shared with the tea tab.
  static DollBookUI* Layout(engine::GameObject* page, engine::GameObject* itemPopup);

  // The tab's showing step.
  void OnEnable() override;

  void Init() override;
  void RefreshSlot() override;
  void Display_Favorite() override;
  void Display_All() override;
  bool Check_IsFavorite(int _itemCode) override;
  bool Check_IsFavorite(const std::string& _key);
  int GetCellCount() override;
  void SetCell(engine::RectTransform* cell, int index) override;

  void Reset_ItemCodeList(bool _checkSP);
  void Reset_ItemCodeList_Season();
  void Reset_CustomDollCode();
  int Get_CurrentCount();
  int Get_MaxCount();
  bool Judge_CanDisplay_Currency() { return true; }
  void Set_CustomDollUI(engine::GameObject* cell, const std::string& _key);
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

  static constexpr int m_customDollSlotCount_Basic = 15;
  int m_customDollSlotCount = 15;
  engine::Ref<engine::Text> m_allButtonText;
  engine::Ref<engine::Text> m_defineButtonText;
  engine::Ref<engine::Text> m_customButtonText;
  engine::Ref<engine::Text> m_seasonPassButtonText;
  std::vector<std::string> m_customDollCodeList;
  std::vector<std::string> m_favoriteCustomDollCodeList;
  // Kept dolls of the slots the player has; shown above the list.
  engine::Ref<engine::Text> m_slotCountText;

 private:
  // Binds the probe as SetCell would bind index 0: the popup is prepared from it, since the list
  // makes its cells over the next frames.
  BookItem* FirstEntry();
  void Write_SlotCount();
  engine::Ref<BookItem> m_probe;
};

}  // namespace game
