// The tea tab of the book: every released tea of the recipe table in table order, found or not,
// narrowed by four filters (all, hot, iced, season) or to the favourites.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/story/BookUIList.h"
#include "game/widgets/IRecycleScrollRectDataProvider.h"

namespace engine {
class Scrollbar;
}

namespace game {

class ItemListBookUI : public BookUIList, public IRecycleScrollRectDataProvider {
 public:
  // The tab's content on its page: filters, favourites switch, the list and its warning; the item
  // popup given is shared with the doll tab.
  static ItemListBookUI* Layout(engine::GameObject* page, engine::GameObject* itemPopup);

  // The tab's showing step.
  void OnEnable() override;

  void Init() override;
  void RefreshSlot() override;
  bool Check_IsFavorite(int _itemCode) override;
  int GetCellCount() override;
  void SetCell(engine::RectTransform* cell, int index) override;

  void Set_Items(const std::string& _kind);
  void LoadJsonData();
  void OnClick_All();
  void OnClick_Hot();
  void OnClick_Ice();
  void OnClick_Season();
  void ChangeColor_Default();
  void CheckAndDisplay_ItemPopup();
  void Move_ItemPos(int _index);

  // Recipe item code to book code, in table order.
  std::vector<std::pair<int, int>> m_recipeDict;
  std::map<int, bool> m_recipeDict_isHot;
  engine::Ref<engine::Scrollbar> m_scrollBar;
  engine::Ref<engine::Text> m_allButtonText;
  engine::Ref<engine::Text> m_iceButtonText;
  engine::Ref<engine::Text> m_hotButtonText;
  engine::Ref<engine::Text> m_seasonButtonText;

 private:
  // The filter switch common to the four buttons.
  void SwitchFilter(engine::Text* label, const std::string& kind);
};

}  // namespace game
