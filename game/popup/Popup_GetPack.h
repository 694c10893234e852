// The pack opening: the pack's picture plays its opening, then the prize is announced.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class Popup_GetPack : public engine::Component {
 public:
  static constexpr float kOpenSeconds = 1.0f;

  static Popup_GetPack* Layout(engine::GameObject* parent);

  // Stores the prize, shows the pack's picture and restarts the opening; nothing without an item.
  void Init_Pack(const std::string& spriteName, int prizeItemCode, int count);
  // The end of the opening: the getting popup of the prize, a toast and the money display.
  void End_Anim();
  // The toast text argument: the name and the count ("Dollar" in hundredths as "{0:N2}").
  static std::string PrizeText(const std::string& name, const std::string& variableName, int count);

  engine::Ref<engine::Image> m_boxImage;
  int m_itemInfo = 0;
  int m_itemCount = 0;
};

}  // namespace game
