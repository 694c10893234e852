// A doll item on its way to the tray; made with a cup code like a tea, of which it keeps only the
// item code (the tray takes dolls as saved doll records instead).
#pragma once
#include "game/core/ItemData.h"

namespace game {

class ItemData_Doll : public ItemData {
 public:
  ItemData_Doll(int itemCode, int /*cupCode*/) : ItemData(itemCode) {}

  // Declared like a scene component's; nothing calls them on a plain value.
  void Start() {}
  void Update() {}
};

}  // namespace game
