// One chat bubble over a seat: a left and a right variant of which one is shown, sized to its
// text, that removes itself some seconds after it is first shown. Stories and tutorials use it too.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class BillChatBox : public engine::Cloneable<BillChatBox> {
 public:
  // Lays the bubble out: the side ("left" when isLeft), its size and its text.
  void InitChatBox(const std::string& text, bool isLeft, int seat);
  // Sizes a box and its child "MiddleTextNormal" to the text and shows the text centred there.
  static void Fit_Text(engine::GameObject* box, const std::string& text);
  // The height of the side shown: "right" when that child is active, else "left".
  float Get_Height() const;
  // Starts the life timer the first time the bubble is shown.
  void OnEnable() override;
  // Stops the life timer (before the bubble is replaced).
  void Stop_Timer();

  // Seconds the bubble lives once shown.
  float m_time = 4.0f;
  int m_index = 0;
  std::string m_context;
  bool m_isTimerStarted = false;

 private:
  engine::GameObject* Side(const char* name) const;
  // The bubble goes unless a tutorial is on screen, which keeps it.
  void Timer();
};

}  // namespace game
