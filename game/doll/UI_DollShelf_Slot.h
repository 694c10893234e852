// A marker on the shelf screen's slot objects; the shelf screen does their work.
#pragma once
#include "engine/core/Component.h"

namespace game {

class UI_DollShelf_Slot : public engine::Cloneable<UI_DollShelf_Slot> {
 public:
  void Set_Open() {}
  void Set_Close() {}
  void OnClick() {}
};

}  // namespace game
