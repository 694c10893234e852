/*
 * Builds the login panel and keeps its buttons in step with the login state that ServerManager
 * holds; the panel itself stores no login state. Every enabling labels and wires the buttons
 * again. A tap on a service's button logs in, logs out or asks before switching services, and then
 * Set_LoginButton reads the state back, restyles the buttons and hides the panel if a login
 * stands. The guest path goes through a question popup and closes the panel by itself.
 */
#include "game/online/PopupLogin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupCalls.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

// Both variants end in the same shape, a "LoginPanel" whose child "Login" holds the component.
// HidePanel relies on it, as it reaches the panel as the component's parent.
PopupLogin* PopupLogin::Layout(GameObject* parent, bool backdrop) {
  const engine::Color cream{1.0f, 0.98f, 0.95f, 1.0f};
  GameObject* go = nullptr;
  engine::Image* panel = nullptr;
  if (backdrop) {
    // The dim backdrop takes every touch, so the player answers before anything else is touched.
    panel = UiBuilder::CreatePanel(parent, "LoginPanel", {1080.0f, 1920.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.45f});
    UiBuilder::Fill(UiBuilder::RectOf(panel));
    // The drawn popup frame, as the popups that open over it have.
    engine::Image* box = UiBuilder::CreateImage(panel->gameObject(), "Login", cream, {900.0f, 760.0f});
    FramePicture::Dress(box, "popup_bg");
    // Below the middle, clear of the toasts the start may show.
    UiBuilder::Place(UiBuilder::RectOf(box), {0.5f, 0.5f}, {0.0f, -180.0f});
    go = box->gameObject();
  } else {
    panel = UiBuilder::CreatePanel(parent, "LoginPanel", {900.0f, 760.0f}, cream);
    FramePicture::Dress(panel, "popup_bg");
    go = UiBuilder::CreateRect(panel->gameObject(), "Login", {900.0f, 760.0f})->gameObject();
  }
  // Hidden before the component comes, whose showing wants the buttons in place.
  panel->gameObject()->SetActive(false);
  auto* p = go->AddComponent<PopupLogin>();
  // Wide enough that the logo at the left stays clear of the longest label.
  p->m_loginGoogle = ButtonPopup::Layout(go, "Google", {720.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_loginGoogle.get()), {0.5f, 1.0f}, {0.0f, -150.0f});
  p->m_logoGoogle = UiBuilder::CreateImage(p->m_loginGoogle->gameObject(), "Logo", engine::SpritePtr{}, {70.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_logoGoogle.get()), {0.0f, 0.5f}, {55.0f, 0.0f});
  p->m_loginFaceBook = ButtonPopup::Layout(go, "Facebook", {720.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_loginFaceBook.get()), {0.5f, 1.0f}, {0.0f, -320.0f});
  p->m_loginGuest = UiBuilder::CreateButton(go, "Guest", "", {400.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_loginGuest.get()), {0.5f, 0.0f}, {0.0f, 130.0f});
  return p;
}

// The panel that woke last replaces an earlier one as Current().
void PopupLogin::Awake() { s_current = this; }

void PopupLogin::OnEnable() {
  Init_Login();
  engine::Log::Info("PopupLogin: act_login_logo");
}

void PopupLogin::Start() {
  if (ServerManager::instance()->Is_StoreLogin()) gameObject()->SetActive(false);
}

// Runs on every enabling, so the old listeners go before the new ones come; otherwise a panel
// shown twice would run Login_Google twice for one tap, and the second run could undo the first.
void PopupLogin::Init_Login() {
  Set_Google();
  if (auto* label = m_loginGuest->gameObject()->GetComponentInChildren<engine::Text>(true))
    label->text = PopupCalls::Text("button_0023");
  m_loginGoogle->onClick.RemoveAllListeners();
  m_loginFaceBook->onClick.RemoveAllListeners();
  m_loginGuest->onClick.RemoveAllListeners();
  m_loginGoogle->onClick.AddListener([this] { Login_Google(); });
  m_loginFaceBook->onClick.AddListener([this] { Login_FaceBook(); });
  m_loginGuest->onClick.AddListener([this] { OnClick_Guest(); });
}

void PopupLogin::Set_Google() {
  m_loginGoogle->Initiate(PopupCalls::Text("system_0128"), "", Constant::g_colRealWhite, Constant::g_colMain);
  m_logoGoogle->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "sns_g");
  m_loginFaceBook->Initiate(PopupCalls::Text("system_0130"), "", Constant::g_colRealWhite, Constant::g_colMain);
}

// Changes the label and logo of the same first button. Its listener stays Login_Google, which asks
// for the store login whatever the button shows.
void PopupLogin::Set_Apple() {
  m_loginGoogle->Initiate(PopupCalls::Text("system_0314"), "", Constant::g_colRealWhite, Constant::g_colMain);
  m_logoGoogle->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "sns_a");
  m_loginFaceBook->Initiate(PopupCalls::Text("system_0130"), "", Constant::g_colRealWhite, Constant::g_colMain);
}

// Switches off both the panel and the box, so showing the login again takes activating both
// objects; the parent alone would leave "Login" hidden.
void PopupLogin::HidePanel() {
  if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
}

// Call it after any change of login. A service that is logged in gets the red button and the other
// label, and hides the panel; the terms open from here only while "SignTerms" is still empty.
void PopupLogin::Set_LoginButton() {
  ServerManager* server = ServerManager::instance();
  const bool unsigned_ = SaveManager::instance()->Get_GeneralInfo("SignTerms").empty();
  if (server->Is_StoreLogin()) {
    m_loginGoogle->Initiate(PopupCalls::Text("system_0129"), "", "button_red", "");
    HidePanel();
    if (unsigned_) PopupCalls::GameTerms();
  } else {
    m_loginGoogle->Initiate(PopupCalls::Text("system_0128"), "", "button_normal", "");
  }
  if (server->Is_Facebook_Login()) {
    m_loginFaceBook->Initiate(PopupCalls::Text("system_0131"), "", "button_red", "");
    HidePanel();
    if (unsigned_) PopupCalls::GameTerms();
  } else {
    m_loginFaceBook->Initiate(PopupCalls::Text("system_0130"), "", "button_normal", "");
  }
}

// The button works as a switch. With the store login standing, a tap ends it; with Facebook
// standing, the switch waits for the question popup's callback; with neither, the store login
// starts at once.
void PopupLogin::Login_Google() {
  ServerManager* server = ServerManager::instance();
  if (server->Is_StoreLogin()) server->Try_StoreLogin(false);
  else if (server->Is_Facebook_Login())
    PopupCalls::SimplePopup("simplepopup44", [this] { ChangeLogin_Google(); }, nullptr, "Banner",
                            PopupCalls::Text("toast_0256"));
  else server->Try_StoreLogin(true);
  // Shows the state as it is at this moment. Should a login finish later, the buttons change only
  // with another Set_LoginButton call, for which Current() gives the panel.
  Set_LoginButton();
  PopupCalls::GameTerms();
}

// The mirror of Login_Google: its own service is tested first, so a tap while Facebook is logged
// in ends that login and never reaches the question about switching.
void PopupLogin::Login_FaceBook() {
  ServerManager* server = ServerManager::instance();
  if (server->Is_Facebook_Login()) server->Try_FacebookLogin(false);
  else if (server->Is_StoreLogin())
    PopupCalls::SimplePopup("simplepopup44", [this] { ChangeLogin_FaceBook(); }, nullptr, "Banner",
                            PopupCalls::Text("system_0399"));
  else server->Try_FacebookLogin(true);
  Set_LoginButton();
  PopupCalls::GameTerms();
}

// Ends the old login before starting the new one, so that Set_LoginButton, called last, does not
// meet two logins asked for at once.
void PopupLogin::ChangeLogin_Google() {
  ServerManager::instance()->Try_FacebookLogin(false);
  ServerManager::instance()->Try_StoreLogin(true);
  Set_LoginButton();
}

void PopupLogin::ChangeLogin_FaceBook() {
  ServerManager::instance()->Try_StoreLogin(false);
  ServerManager::instance()->Try_FacebookLogin(true);
  Set_LoginButton();
}

// Only asks; Login_Guest runs from the popup's callback, so until then neither the account nor the
// panel changes.
void PopupLogin::OnClick_Guest() { PopupCalls::SimplePopup("simplepopup78", [this] { Login_Guest(); }, nullptr, "Icon"); }

// Hides the panel without looking at the login state, because Set_LoginButton closes it only for a
// store or Facebook login and would leave it open for a guest.
void PopupLogin::Login_Guest() {
  ServerManager::instance()->Try_GuestLogin();
  PopupCalls::GameTerms();
  HidePanel();
}

}  // namespace game
