// The interior decoration shop's snapping picker of walls, tables or coasters: lists the items the
// shop may show, previews the current one on the hall, starts on the one in use and badges new ones.
#pragma once
#include <string>
#include <vector>

#include "game/core/ItemManager.h"
#include "game/widgets/SelectScroll.h"

namespace engine {
class RectTransform;
}

namespace game {

class SelectScroll_Shop : public engine::Cloneable<SelectScroll_Shop, SelectScroll> {
 public:
  // The strip with an interior cell template; m_rect is the strip's scroll view.
  static SelectScroll_Shop* Layout(engine::GameObject* parent, const std::string& name);

  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;
  // The first frame does nothing: the positioning step places the row.
  void Start() override {}

  // Fills with the codes the shop may show for "wall", "coaster" or tables, then snaps (two frames
  // later) to the one in use on the hall. Neither shows the picker nor resets the current index.
  void InitStoreSlotList(const std::vector<int>& codes, const std::string& subCategory);
  // Whether the shop lists the item: by its shop row's price type and note, ownership and season.
  bool CanDisplay_Interior(int itemCode) const;
  void AddItem(int itemCode);
  ItemManager::ItemInfo* GetCurrentItemInfo() const;
  // Redraws every cell.
  void ResetDatas();
  // Strictly inside m_rect's world rectangle.
  bool IsInScrollRectArea(engine::Vector3 point) const;
  // Bound to the scrollbar: after a press inside the strip, shows the current cell in the info panel
  // at the end of the frame.
  void OnScrollValueChange(float value);
  // Clears the codes this picker badged from the list of newly got items.
  void Remove_GetItemCode();

  void Func_Center(int i) override;
  void Func_MouseUp() override { m_isSelected = false; }
  void Func_MouseDown() override;

  std::vector<int> m_currentCategoryItemsCodes;
  std::vector<int> m_thisShopGetItemCodes;
  std::string m_categoryType;
  engine::RectTransform* m_rect = nullptr;
  bool m_isSelected = false;
  bool m_isFirst = false;

 protected:
  void OnCreate() override { m_iPaddingSize = 625; }
  void OnShow() override;
  void OnHide() override;
  void OnFrame() override;

 private:
  void Set_Pos();
};

}  // namespace game
