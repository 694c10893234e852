// The hall's mail indicator: an icon for each mail kind that arrived while the mailbox was closed,
// at most five.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class UI_DisplayMail : public engine::Component {
 public:
  static constexpr size_t kMaxIcons = 5;

  // The indicator under parent: a tray "MailIcons" with five icon places, hidden until a mail comes.
  static UI_DisplayMail* Layout(engine::GameObject* parent);

  // Remembers one more arrival of that kind (while fewer than five are shown) and redraws the icons.
  void Init_MailList(const std::string& _type);
  // Shows icon place _index (1 to 5) with the kind's picture.
  void Display_Mail(const std::string& _type, int _index);
  // Hides the tray and its icons.
  void Clear_Mail();
  // Hides them and forgets the arrivals (the mailbox was opened).
  void Clear_TypeList();
  void OnClick_MailList() { Clear_TypeList(); }
  // How many icons show.
  int ShownCount() const;

  engine::Ref<engine::GameObject> m_root;
  engine::SpritePtr m_latter;
  engine::SpritePtr m_ad;
  engine::SpritePtr m_pack;
  std::vector<std::string> m_typeList;
};

}  // namespace game
