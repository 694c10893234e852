// Stand-in until the collection book is built; then rewritten: the book's item and recipe popup.
// Until then: the book's item popup binds its favourite marker to the entry the list hands it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/SaveManager.h"
#include "game/story/BookItem.h"
#include "game/story/FavoriteMarker.h"

namespace game {

class ItemPopupUI : public engine::Cloneable<ItemPopupUI> {
 public:
  // One recipe as the book and today's menu read it: five material codes and three categories,
  // empty places included.
  struct RecipeData {
    int m_itemCode = 0;
    int m_mustOrder = 0;
    bool m_isHot = false;
    std::vector<int> m_matCode = std::vector<int>(5, 0);
    std::vector<std::string> m_matCategory = std::vector<std::string>(3);
  };

  // filled in by the item popup work: the first cell of a list, found or not.
  void Init(BookItem* _item) {
    if (_item && _item->m_itemInfo && _item->m_isFounded) ChangeFoundedMode(_item->m_itemInfo->m_iItemCode);
    else if (m_marker) m_marker->gameObject()->SetActive(false);
  }
  // filled in by the item popup work: a found catalogue item.
  void ChangeFoundedMode(int _itemCode) {
    if (m_marker) m_marker->Set_Active(_itemCode, {});
  }
  // filled in by the item popup work: a kept custom doll.
  void ChangeFoundedMode(const SaveManager::SaveDollInfo& _info) {
    if (m_marker) m_marker->Set_Active(_info.m_strSlotKey, {});
  }
  // filled in by the item popup work: the hint of an item not found yet.
  void ChangeUnFoundedMode(int /*_itemCode*/) {
    if (m_marker) m_marker->gameObject()->SetActive(false);
  }

  engine::Ref<FavoriteMarker> m_marker;
};

}  // namespace game
