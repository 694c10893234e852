// Stand-in until the collection book is built; then rewritten: the book's item and recipe popup.
// Until then: the book's item and recipe popup, where a tapped slot names itself.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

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
};

}  // namespace game
