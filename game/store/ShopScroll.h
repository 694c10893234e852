// Stands in until the store screens are built: a shop list that filters its items.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace game {

class ShopScroll : public engine::Component {
 public:
  enum class FILTER { EVERYTHING = 0, SOMETHING_HAVE = 1, SOMETHING_HAVENT = 2, SOMETHING_UNSALE = 3 };

  // Shows all items of the list, only owned ones, only ones not owned, or only those not on sale;
  // recorded in m_filters until the list is built.
  virtual void VisibleByFilter(FILTER filter) { m_filters.push_back(filter); }

  std::vector<FILTER> m_filters;
};

}  // namespace game
