// The login panel of the first start: Google, Facebook or a guest account; the terms popup follows
// whatever the player picks, and a successful login closes the panel.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class ButtonPopup;

class PopupLogin : public engine::Component {
 public:
  // The panel under parent: the object "LoginPanel" holding the component's object "Login"; with
  // backdrop, the panel is a dim full-screen backdrop and "Login" the box on it.
  static PopupLogin* Layout(engine::GameObject* parent, bool backdrop = false);
  // The panel that was last made, for the online services' refresh; none when there is none.
  static PopupLogin* Current() { return s_current.get(); }

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void Init_Login();
  void Set_Google();
  void Set_Apple();
  void Set_LoginButton();
  void Login_Google();
  void Login_FaceBook();
  void OnClick_Guest();
  void ChangeLogin_Google();
  void ChangeLogin_FaceBook();
  void Login_Guest();

  engine::Ref<ButtonPopup> m_loginGoogle;
  engine::Ref<engine::Image> m_logoGoogle;
  engine::Ref<ButtonPopup> m_loginFaceBook;
  engine::Ref<engine::Button> m_loginGuest;

 private:
  void HidePanel();
  inline static engine::Ref<PopupLogin> s_current;
};

}  // namespace game
