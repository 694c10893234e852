// The roasting screen's count-down text, minutes and seconds.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class RoastingTimer : public engine::Component {
 public:
  // "m:ss" for that many seconds; the area hands the seconds left minus one.
  static std::string Format(float seconds);
  void SetTimerText(float seconds);
  // A finished or cleared roast.
  void SetZero();

  engine::Ref<engine::Text> m_timerText;
};

}  // namespace game
