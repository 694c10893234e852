// Stand-in until the item info popup is built; then rewritten: the item info panel beside the shop lists
// and the bag.
// Until then: the panel records which item it was asked to show.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Recorder.h"

namespace game {

class PopupShopInfo : public engine::Cloneable<PopupShopInfo> {
 public:
  // filled in by the item info popup work: shows the item beside the shop list; recorded by code.
  void DisplayItemInfo(int itemCode) {
    engine::Recorder::Record("PopupShopInfo", "DisplayItemInfo", std::to_string(itemCode));
  }
  // filled in by the item info popup work: shows the item beside the bag; recorded by code.
  void DisplayInfo_Inven(int itemCode) {
    engine::Recorder::Record("PopupShopInfo", "DisplayInfo_Inven", std::to_string(itemCode));
  }
};

}  // namespace game
