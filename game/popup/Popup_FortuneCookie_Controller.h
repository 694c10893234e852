// The fortune-cookie popup: the plain or the special cookie, chosen by the bought pack.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Popup_FortuneCookie;

class Popup_FortuneCookie_Controller : public engine::Component {
 public:
  static Popup_FortuneCookie_Controller* Layout(engine::GameObject* parent);

  void Init_FortuneCookie(int packItemCode, int prizeItemCode, int count, const std::string& fortuneCode);
  void Init_NormalCookie(int prizeItemCode, int count, const std::string& fortuneCode);
  void Init_SpecialCookie(int prizeItemCode, int count, const std::string& fortuneCode);
  // Closes unless the shown cookie has not opened yet; then it stays and the blocker's tap comes back.
  void Disable_FortuneCookie();

  engine::Ref<Popup_FortuneCookie> m_normal;
  engine::Ref<Popup_FortuneCookie> m_special;
};

}  // namespace game
