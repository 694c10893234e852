// Stand-in until the item info popup is built; then rewritten: the item info popup beside the shop lists.
// Until then: it is told which item to show and records it.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Recorder.h"

namespace game {

class PopupShopInfo : public engine::Cloneable<PopupShopInfo> {
 public:
  // filled in by the item info popup work
  void DisplayItemInfo(int itemCode) { engine::Recorder::Record("PopupShopInfo", "DisplayItemInfo", std::to_string(itemCode)); }
};

}  // namespace game
