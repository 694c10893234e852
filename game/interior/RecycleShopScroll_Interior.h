// The interior item list of the edit mode: the catalogue's interior items that may be shown, filtered
// by owned / not owned / not for sale or by a season, in recycled cells the player taps or drags into
// the hall.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/store/ShopScroll.h"
#include "game/widgets/IRecycleScrollRectDataProvider.h"

namespace game {

class RecycleScrollRect;

class RecycleShopScroll_Interior : public engine::Cloneable<RecycleShopScroll_Interior, ShopScroll>,
                                   public IRecycleScrollRectDataProvider {
 public:
  // The list under parent at its size, its recycled cells four to a row.
  static RecycleShopScroll_Interior* Layout(engine::GameObject* parent, engine::Vector2 size);

  void RemapReferences(const engine::CloneMap& map) override;

  void Init_ShopScroll(ItemManager::SHOP_TYPE type) override;
  void Init_InteriorItemShopScroll() override;
  void Open_InteriorItemShop() override;
  // Shows the tab's items as the store lists them ("all": every interior row).
  void ChangeSubCategory(const std::string& category, const std::string& subCategory) override;
  void Item_UnselectedMode() override;
  void VisibleByFilter(FILTER filter) override;
  void Visible_AboutCode(const std::string& code) override;
  // Binds the shown cells again, so counts and prices are current.
  void ResetDatas() override;

  int GetCellCount() override;
  void SetCell(engine::RectTransform* cell, int index) override;

  void Reset_ItemList();
  void RefreshSlot();
  static bool CanDisplay_Interior(int itemCode);
  void Set_Filter_Everything() { VisibleByFilter(FILTER::EVERYTHING); }
  void Set_Filter_SomethingHave() { VisibleByFilter(FILTER::SOMETHING_HAVE); }
  void Set_Filter_SomethingHavnt() { VisibleByFilter(FILTER::SOMETHING_HAVENT); }
  void Set_Filter_SomethingUnsale() { VisibleByFilter(FILTER::SOMETHING_UNSALE); }
  const std::vector<int>& SourceCodes() const { return m_itemCodeList; }

  engine::Ref<RecycleScrollRect> m_scrollRect;

 private:
  std::vector<int> m_itemCodeList;
};

}  // namespace game
