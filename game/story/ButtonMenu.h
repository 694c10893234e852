// One tab button of the book: opens its tab and shows itself selected.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/BookType.h"

namespace engine {
class Image;
}

namespace game {

class ButtonMenu : public engine::Component {
 public:
  void Awake() override;
  void OnClick();
  void Set_Select(bool active);

  BookType m_bookType = BookType::ITEM;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::GameObject> m_select;
};

}  // namespace game
