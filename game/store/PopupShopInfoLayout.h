// Lays out the item info popup: picture, name, text, count line, note line, price row, count picker,
// discard and main buttons, and the floating amount label's template and anchor.
#pragma once
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

class PopupShopInfo;

class PopupShopInfoLayout {
 public:
  static constexpr engine::Vector2 kSize{960.0f, 430.0f};
  // The popup "StorePopup" under parent, placed by the caller; the count picker only when asked for.
  static PopupShopInfo* Build(engine::GameObject* parent, bool withCountPicker);
};

}  // namespace game
