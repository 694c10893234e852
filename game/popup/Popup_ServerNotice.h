// The server notice popup: the operator's notices in one scrolling list, with a confirm button and,
// at login, a never-see-again button. It is destroyed, not hidden, when closed.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class Popup_ServerNotice_TextArea;

class Popup_ServerNotice : public engine::Cloneable<Popup_ServerNotice> {
 public:
  // Each copy binds its own buttons when it first wakes.
  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // The template under parent (hidden); the manager copies it for each popup.
  static Popup_ServerNotice* Layout(engine::GameObject* parent);

  void Init_Notice(const std::string& key, const std::string& title, const std::string& content, bool isFirst,
                   bool fromOption);
  void Init_TextBox(const std::string& title, const std::string& content);
  void OnClick_Confirm();
  void OnClick_NeverSeeAgain();

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_smallContextText;
  engine::Ref<Popup_ServerNotice_TextArea> m_textObj;
  engine::Ref<engine::GameObject> m_textObjRoot;
  std::vector<engine::Ref<Popup_ServerNotice_TextArea>> m_textObjList;
  engine::Ref<ButtonPopup> m_button;
  engine::Ref<ButtonPopup> m_neverSeeButton;
  std::string m_key;
};

}  // namespace game
