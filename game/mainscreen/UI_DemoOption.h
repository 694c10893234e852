// The options window of the demo edition: the volume sliders, the version line, quitting, a picture
// how-to viewer and three links; no accounts, cloud or mailbox. It locks swiping while it shows.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/mainscreen/UI_Main_Option.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UI_DemoOption : public UI_Main_Option {
 public:
  // The sliders, the version line and the link buttons, once.
  void Start() override;
  // Popups closed and swiping locked, whatever the tutorial or the area.
  void OnEnable() override;
  void OnDisable() override;

  void OnClick_GameOver();
  void OnClick_HowTo();
  void OnClick_HowToImage();
  void OnClick_left();
  void OnClick_right();

  engine::Ref<engine::GameObject> m_HowTo;
  engine::Ref<engine::Image> m_HowToImage;
  std::vector<std::string> m_howtoList;
  int m_index = 0;
  // Its layout text is a format with the one placeholder "{0}".
  engine::Ref<engine::Text> m_versionText;
  engine::Ref<engine::Button> m_btnYouTube;
  engine::Ref<engine::Button> m_btnTwtter;
  engine::Ref<engine::Button> m_btnInstagram;

 private:
  void Show_Page();
};

}  // namespace game
