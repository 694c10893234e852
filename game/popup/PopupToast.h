// The toast: a short message over the game that hides itself after its time, on the plain frame
// time (it keeps counting while game time is paused). A new toast replaces the one showing.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/popup/Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PopupToast : public Popup {
 public:
  // The toast under parent, hidden: a dark rounded band with its label in a child "Text".
  static PopupToast* Layout(engine::GameObject* parent);

  void Awake() override;
  void Update() override;

  // Hides and shows the toast again (so one on screen starts over) with the text for that long,
  // back at its layout position, or at one of its other places when a control or a marked line shows
  // under it.
  void Initiate(const std::string& text, float seconds);

  float m_fLastTime = 3.0f;
  engine::Vector3 m_vToastPos{};
  engine::Ref<engine::Text> m_text;

 private:
  // Some point of the band shows a control the player may press, on top at that point, or the band
  // lies over a line marked to keep clear (ToastKeepClear).
  bool Covers_Control() const;
  void Keep_Clear();

  bool m_isBound = false;
  // A control that shows under the toast after it came (a tutorial's next button) moves it too; checked
  // a few times a second rather than every frame.
  static constexpr float kRecheckSeconds = 0.25f;
  float m_fRecheck = kRecheckSeconds;
};

}  // namespace game
