// The music chooser of the options: the name of the music playing and, in the Christmas season, arrows
// that choose between the main music and the carol (the carol only while the Christmas event runs).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class UI_Option_BGM : public engine::Component {
 public:
  using ClipPtr = std::shared_ptr<const engine::AudioClip>;

  // The name of the clip: "system_0182" for a carol, "system_0181" for the main music, else empty.
  static std::string Change_Name(const std::string& clipName);

  // Finds the music playing among the clips (the first one played when it is none of them) and
  // shows or hides the arrows.
  void OnEnable() override;
  void Set_ArrowButtons(bool isEnable);
  void OnClick_Right();
  void OnClick_Left();

  std::vector<ClipPtr> m_bgmClip;
  ClipPtr m_curremtBGMClip;
  int m_currentIndex = -1;
  engine::Ref<engine::Text> m_titleText;
  std::vector<engine::Ref<engine::GameObject>> m_buttons;

 private:
  // The clip at m_currentIndex unless it is the carol outside the Christmas event; true when chosen.
  bool Choose();
  void Show_Name(const ClipPtr& clip);
};

}  // namespace game
