// One table slot of a talk scene: shows an item of the catalogue or a story picture by name.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

class Item_Story : public engine::Component {
 public:
  // The item's picture (a tea from the kitchen atlas, the currencies from the shop atlas), or the
  // story picture of that name when no item has it.
  void Init(const std::string& name);
  void Clear_Images();

  engine::Ref<engine::Image> m_sprite;
};

}  // namespace game
