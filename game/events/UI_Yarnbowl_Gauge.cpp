/*
 * Keeps two sliders and one label in step with whole-number points. Init_Gauge stores the maximum
 * that the later calls print, Set_Gauge moves both bars to the same value, and Change_Gauge moves
 * only the future bar, so the current bar still shows the points before the change.
 */
#include "game/events/UI_Yarnbowl_Gauge.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

std::string UI_Yarnbowl_Gauge::GaugeText(int current, int pending, int maximum, const std::string& colorHex) {
  std::string text = std::to_string(current);
  // With 120, 30 and 1000 and the default colour this gives
  // "120<color=#E05C8A>(+30)</color>/1000".
  if (pending != 0) text += "<color=#" + colorHex + ">(+" + std::to_string(pending) + ")</color>";
  return text + "/" + std::to_string(maximum);
}

void UI_Yarnbowl_Gauge::Init_Gauge(int current, int maximum) {
  for (engine::Slider* bar : {m_currentGauge.get(), m_futureGauge.get()}) {
    if (!bar) continue;
    bar->setMaxValue(static_cast<float>(maximum));
    bar->setValue(static_cast<float>(current));
  }
  m_changeGaugeValue = current;
  m_maxCost = maximum;
  Set_Text(current, 0, maximum);
}

void UI_Yarnbowl_Gauge::Set_Gauge(int current) {
  for (engine::Slider* bar : {m_currentGauge.get(), m_futureGauge.get()})
    if (bar) bar->setValue(static_cast<float>(current));
  m_changeGaugeValue = current;
  Set_Text(current, 0, m_maxCost);
}

void UI_Yarnbowl_Gauge::Change_Gauge(int amount, int pending) {
  // The amount is a difference added to the running total, while pending is only printed.
  m_changeGaugeValue += amount;
  if (m_futureGauge) m_futureGauge->setValue(static_cast<float>(m_changeGaugeValue));
  const int current = m_currentGauge ? static_cast<int>(m_currentGauge->value()) : 0;
  Set_Text(current, pending, m_maxCost);
}

void UI_Yarnbowl_Gauge::Set_Text(int current, int pending, int maximum) {
  if (m_gaugeText) m_gaugeText->text = GaugeText(current, pending, maximum, m_colorHEX);
}

}  // namespace game
