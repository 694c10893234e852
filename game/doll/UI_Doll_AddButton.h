// Stand-in until the doll workshop is built; then rewritten: the doll-making screen's part buttons.
// Until then: the doll-making screen's part buttons, for their part names.
#pragma once
#include "engine/core/Component.h"
#include "game/core/DollBodyType.h"

namespace game {

class UI_Doll_AddButton : public engine::Cloneable<UI_Doll_AddButton> {
 public:
  // The doll part a pattern is for.
  using BODY_TYPE = DollBodyType;
};

}  // namespace game
