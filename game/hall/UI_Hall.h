// Stands in until the hall subsystem is built: the hall screen, whose creation step the registry
// runs at once, even while the screen is hidden.
#pragma once
#include "engine/core/Component.h"

namespace game {

class UI_Hall : public engine::Component {
 public:
  // Runs the creation step unless it has run.
  void Awake() override;
  // The creation step: finds the bill, its popup and the first hall, sets up the effects and hides
  // the switches and time text. Safe to call again.
  void Initialize();

  bool m_isInit = false;

  // The fever display: shown, ended, and the gauge moved by units of 10; counted until the hall
  // screen is built.
  void Start_Pever() { m_isPeverShown = true; }
  void End_Pever() { m_isPeverShown = false; }
  void Increase_BuffGauge(int units) { m_iGaugeUnits += units; }
  void Decrease_BuffGauge(int units) { m_iGaugeUnits -= units; }
  bool m_isPeverShown = false;
  int m_iGaugeUnits = 0;
};

}  // namespace game
