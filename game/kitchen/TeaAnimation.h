// The tea inside a roasting pot: it steps through its frames as the pot's turning part passes each tenth
// of a turn (backwards when the picture is mirrored for a stir the other way), rests on its first frame
// near the start, and takes the roasted material's colour. Leaves and flower petals have their own frames.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Image;
}

namespace game {

class TeaAnimation : public engine::Component {
 public:
  enum class KIND { tea = 0, flower = 4 };

  void Kind(KIND kind) { m_kind = kind; }
  int Get_KindIndex() const { return static_cast<int>(m_kind); }
  // An HTML colour without its "#".
  void ColorCode(const std::string& code) { m_colorCode = code; }
  // The frame now drawn, as an index into m_teaImages; -1 before any.
  int Frame() const { return m_frame; }

  void OnEnable() override;
  void Update() override;

  engine::Ref<engine::Image> m_target;
  // Two groups of four: the resting frame, then three turning frames.
  std::vector<engine::SpritePtr> m_teaImages;

 private:
  void Draw(int index);

  float _angle = 0.0f;
  float _term = 36.0f;
  float _count = 10.0f;
  int _num = 1;
  int _invNum = 3;
  int m_frame = -1;
  std::string m_colorCode;
  KIND m_kind = KIND::tea;
};

}  // namespace game
