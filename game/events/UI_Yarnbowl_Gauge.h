// The yarn bowl's gauge: the saved points, the points the input will add, and the text of both.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class UI_Yarnbowl_Gauge : public engine::Component {
 public:
  void Init_Gauge(int current, int maximum);
  void Set_Gauge(int current);
  void Change_Gauge(int amount, int pending);
  void Set_Text(int current, int pending, int maximum);
  // "current/maximum", with "(+pending)" in the gauge colour between them when pending is not 0.
  static std::string GaugeText(int current, int pending, int maximum, const std::string& colorHex);

  engine::Ref<engine::Slider> m_currentGauge;
  engine::Ref<engine::Slider> m_futureGauge;
  engine::Ref<engine::Text> m_gaugeText;
  std::string m_colorHEX = "E05C8A";
  int m_maxCost = 1000;
  int m_changeGaugeValue = 0;
};

}  // namespace game
