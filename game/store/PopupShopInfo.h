// Stand-in until the item info popup is built; then rewritten: the item info panel beside the shop lists
// and beside the bag.
// Until then: the panel's place, and the item the bag last asked it to show (logged).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <string>

namespace game {

class PopupShopInfo : public engine::Component {
 public:
  // filled in by the info work
  void DisplayInfo_Inven(int _itemCode) {
    m_shownCode = _itemCode;
    engine::Log::Info("PopupShopInfo: bag shows " + std::to_string(_itemCode));
  }

  int m_shownCode = 0;
};

}  // namespace game
