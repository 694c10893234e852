// One fortune cookie: it opens, shows its prize effect, the fortune text and the prize.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Item_UI;

class Popup_FortuneCookie : public engine::Component {
 public:
  static constexpr float kOpenSeconds = 1.0f;

  static Popup_FortuneCookie* Layout(engine::GameObject* parent, const std::string& name);

  // Nothing without a prize; otherwise shows the cookie and restarts its opening.
  void Init_Pack(int prizeItemCode, int count, const std::string& fortuneCode);
  // Whether the prize effect shows (the cookie has opened).
  bool CanRemove() const;

  engine::Ref<engine::GameObject> m_particle;
  engine::Ref<engine::Text> m_cookieText;
  engine::Ref<engine::Text> m_itemText;
  engine::Ref<Item_UI> m_item;
};

}  // namespace game
