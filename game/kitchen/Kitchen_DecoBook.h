// The decoration book beside the kitchen displays: shown open while the displays are being
// rearranged, closed otherwise.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Image;
}

namespace game {

class Kitchen_DecoBook : public engine::Component {
 public:
  void Open_Book();
  void Close_Book();
  bool IsOpen() const { return m_isOpen; }

  engine::SpritePtr m_open;
  engine::SpritePtr m_off;
  // The picture holder showing one of the two.
  engine::Ref<engine::Image> m_book;

 private:
  bool m_isOpen = false;
};

}  // namespace game
