// The season pass popup's star pack offer: the three star packs one after the other, each bought once a
// season (the season start takes them away again).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class PopupSeasonPass_Pack : public engine::Component {
 public:
  static PopupSeasonPass_Pack* Layout(engine::GameObject* parent);

  // The pack to offer now: the first not yet bought of "pack_stardust1" to 3; -1 when every pack is
  // bought or the store offers none.
  static int CheckAndReturn_ItemCode();
  // Shows the offer only while a pack is left.
  void Enable_This();
  void OnClick();
  void Buy();

  int m_itemCode = -1;
};

}  // namespace game
