// A popup that makes the player type a given text before a destructive action: a title, an input
// field and two styled buttons with the caller's actions.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/SimplePopupData.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;

class Popup_Typing : public engine::Component {
 public:
  using Click_Func = std::function<void()>;

  // Builds the tree under parent and adds T as the popup (hidden).
  template <class T>
  static T* LayoutAs(engine::GameObject* parent, const std::string& name);

  virtual void Init(const SimplePopupData& row, Click_Func left, Click_Func right);
  virtual void OnRightButtonClick();
  virtual void OnLeftButtonClick();
  void Set_ButtonType(const std::string& left, const std::string& right);

  Click_Func m_funcLeftClick;
  Click_Func m_funcRightClick;
  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<ButtonPopup> m_btnRight;
  engine::Ref<ButtonPopup> m_btnLeft;
  engine::Ref<engine::InputField> m_inputField;

 protected:
  static engine::GameObject* BuildTree(engine::GameObject* parent, const std::string& name);
  void BindTree(engine::GameObject* go);
};

template <class T>
T* Popup_Typing::LayoutAs(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = BuildTree(parent, name);
  T* popup = go->AddComponent<T>();
  popup->BindTree(go);
  go->SetActive(false);
  return popup;
}

}  // namespace game
