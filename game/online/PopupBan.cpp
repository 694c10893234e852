/*
 * Builds the popup's objects hidden, then fills, wires and shows them in a second step. Layout
 * must come first, since Initialize writes to the texts and buttons that Layout stored in the
 * Refs. From then on the two buttons lead out to the application's quit and to the support mail,
 * and neither hides the popup.
 */
#include "game/online/PopupBan.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/online/BanMailController.h"
#include "game/popup/PopupCalls.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

PopupBan* PopupBan::Layout(GameObject* parent) {
  engine::Image* dim = UiBuilder::CreatePanel(parent, "BanPopup", {1080.0f, 1920.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  GameObject* go = dim->gameObject();
  auto* p = go->AddComponent<PopupBan>();
  // The backdrop is a button whose click does nothing, so a tap beside the box is taken here and
  // does not close the popup.
  go->AddComponent<engine::Button>()->onClick.AddListener([p] { p->Click_RightBox(); });
  GameObject* box = UiBuilder::CreatePanel(go, "Frame", {900.0f, 760.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f})->gameObject();
  p->m_textTitle = UiBuilder::CreateText(box, "Title", "", 52, engine::TextAnchor::MiddleCenter, {820.0f, 110.0f});
  p->m_textTitle->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(p->m_textTitle.get()), {0.5f, 1.0f}, {0.0f, -100.0f});
  p->m_textContent = UiBuilder::CreateText(box, "Content", "", 36, engine::TextAnchor::MiddleCenter, {800.0f, 300.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_textContent.get()), {0.5f, 0.5f}, {0.0f, 30.0f});
  p->m_btnLeft = ButtonPopup::Layout(box, "BtnLeft", {360.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_btnLeft.get()), {0.5f, 0.0f}, {-200.0f, 110.0f});
  p->m_btnRight = ButtonPopup::Layout(box, "BtnRight", {360.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_btnRight.get()), {0.5f, 0.0f}, {200.0f, 110.0f});
  go->SetActive(false);
  return p;
}

// Call it once per popup: the listeners are added without removing earlier ones, so a second call
// would make one tap act twice.
void PopupBan::Initialize() {
  gameObject()->SetActive(true);
  m_textTitle->text = PopupCalls::Text("system_9015");
  m_textContent->text = PopupCalls::Text("system_9016");
  m_btnRight->m_text->text = PopupCalls::Text("system_0135");
  m_btnLeft->m_text->text = PopupCalls::Text("system_0125");
  m_btnLeft->onClick.AddListener([this] { OnLeftButtonClick(); });
  m_btnRight->onClick.AddListener([this] { OnRightButtonClick(); });
  Set_ButtonType("button_normal", "button_green");
  // Nothing in this class sets the time scale back, so scaled time stands still for as long as the
  // game runs on with the popup.
  engine::Time::setTimeScale(0.0f);
}

// An empty name leaves that button as it is: ("", "button_green") changes the right one alone.
void PopupBan::Set_ButtonType(const std::string& left, const std::string& right) {
  if (!left.empty()) m_btnLeft->Change_ButtonType(left);
  if (!right.empty()) m_btnRight->Change_ButtonType(right);
}

void PopupBan::OnLeftButtonClick() {
  engine::Log::Info("PopupBan: quit");
  engine::Application::Quit();
}

void PopupBan::OnRightButtonClick() { BanMailController::SendMail("", nullptr); }

}  // namespace game
