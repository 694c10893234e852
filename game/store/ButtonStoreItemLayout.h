// Builds the store item button's slot template: the picture, texts, price block, ribbon, marks and drag
// preview of a shop row, a shop grid tile or a bag cell.
#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "game/store/ButtonStoreItem.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonStoreItemLayout {
 public:
  static ButtonStoreItem* Build(engine::GameObject* parent, const std::string& name, ButtonStoreItem::Look look,
                                engine::Vector2 size);
};

}  // namespace game
