// The today's-menu sign in the title area: today's tea with its countdown; a tap opens the popup.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class UI_TodayMenuPopup;

class UI_TodayMenu_Title : public engine::Component {
 public:
  // The sign under the area at that local position: board, time and name labels, the tea picture
  // in its frame, and the collider it is tapped on.
  static UI_TodayMenu_Title* Layout(engine::GameObject* area, engine::Vector3 at);

  // Registers itself with today's menu and looks up the sharing camera.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnMouseUpAsButton() override;

  // Shows the controller's tea and countdown, or the "no menu" text.
  void Init_Title();
  void Reset() { Init_Title(); }
  // The sign board's countdown: "00:00" at 0 or less, else "mm : ss" with the seconds rounded up.
  static std::string SetTimerText(float seconds);
  void OnClick_Add();
  void Refresh_Popup();

  engine::Ref<engine::TextMesh> m_timeText;
  engine::Ref<engine::TextMesh> m_teaName;
  engine::Ref<engine::SpriteRenderer> m_teaImage;
  engine::Ref<UI_TodayMenuPopup> m_menuPopup;
  // While shown, taps are ignored.
  engine::Ref<engine::GameObject> m_screenShot;
  engine::Ref<engine::GameObject> m_CamSharing;
  float m_time = 0.0f;
  bool m_isFirst = false;

 private:
  engine::GameObject* Frame() const;
};

}  // namespace game
