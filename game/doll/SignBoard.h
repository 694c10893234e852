// Stands in until the doll workshop is built: the shop's open sign as far as the first hall sees
// it — its mode, the hall's open flag and arrival speed it sets, the saved mode — and the timer of
// the fast mode an ad started. Labels, colours, toasts and taps come with the sign board's screen.
#pragma once
#include "engine/core/Component.h"

namespace game {

class SignBoard : public engine::Component {
 public:
  enum class Mode { PLAY = 0, STOP = 1, FAST = 2, SLOW = 3 };

  // Restores the saved mode: "OPEN", "CLOSE", "FAST"/"FAST X2", anything else (a first run) SLOW.
  void Start() override;
  // SLOW (factor 0.6), OPEN (1), FAST X2 (2, only with "item_faster" or the ad boost; else
  // closed) and CLOSE (0); each writes the hall and "SignBoard".
  void Play();
  void Fast();
  void FastX2();
  void Stop();

  Mode m_mode = Mode::SLOW;
  bool m_isFast_AD = false;
  // Seconds left of the fast mode an ad started; 300 when it starts, counted down while it runs.
  float m_currentTime = 0.0f;

 private:
  void Apply(Mode mode, bool open, float factor, const char* saved);
};

}  // namespace game
