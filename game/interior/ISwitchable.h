// Something a two-state switch drives: it is told the new state and says whether it may switch.
#pragma once

namespace game {

class ISwitchable {
 public:
  virtual ~ISwitchable() = default;
  virtual void Switch(bool on) = 0;
  virtual bool Get_Switcable() = 0;
};

}  // namespace game
