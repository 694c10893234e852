// The hidden item editor of development builds: behind a pass phrase (the setting "item_editor_pass",
// none by default, so a shipped game never opens it) it adds any count of any item by its variable name.
#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

class UI_Item_Editor : public engine::Component {
 public:
  static constexpr const char* kPassSetting = "item_editor_pass";

  // Hides itself, binds its two buttons and shows the pass-phrase page.
  void Start() override;
  // The edit page for the right phrase; anything else does nothing and says nothing.
  void CheckPass();
  // Adds the typed count of the typed item: toast "Success Add Item", or "Fail Add Item" for an
  // unknown item or a count that is no whole number.
  void Check_Edit();

  // An empty phrase opens nothing: without the setting the editor stays shut.
  static bool Pass_Matches(const std::string& typed, const std::string& pass);
  // A decimal whole number, a leading minus allowed, nothing else around it.
  static std::optional<int> Parse_Count(const std::string& text);

  engine::Ref<engine::Text> m_textNotice;
  engine::Ref<engine::GameObject> m_passMode;
  engine::Ref<engine::InputField> m_textPass;
  engine::Ref<engine::Button> m_btnPass;
  engine::Ref<engine::GameObject> m_editMode;
  engine::Ref<engine::InputField> m_textItem;
  engine::Ref<engine::InputField> m_textCount;
  engine::Ref<engine::Button> m_btnConfirm;
  std::string strPass;

 private:
  bool m_isStarted = false;
};

}  // namespace game
