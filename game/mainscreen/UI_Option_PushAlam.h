// One notification switch of the options: "Push" (notifications on) or "Night" (they may come at
// night), kept as "True"/"False" under its own name in the save's general values.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class UI_Option_PushAlam : public engine::Component {
 public:
  enum class TYPE { Night = 0, Push = 1 };
  static std::string Name(TYPE type);

  // Each showing re-reads the saved state.
  void OnEnable() override;
  // On only when the saved text is "True"; a key never written reads off.
  bool Saved_State() const;
  void Refresh_State();
  // The "OnOff" child reads "ON" or "OFF"; the switch's own image is opaque when on, half clear when off.
  void Set_State(bool isActive);
  // Flips the saved state (an empty key turns on) and shows it.
  void OnClick_Alam();

  TYPE m_type = TYPE::Push;
};

}  // namespace game
