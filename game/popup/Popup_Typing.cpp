/*
 * Provides the shared base for popups with a text field and two buttons. LayoutAs calls BuildTree
 * for the objects, adds the concrete popup type and lets BindTree find the parts by name and
 * attach the clicks. Init takes the caller's two actions, and the click handlers run them. The
 * handlers are virtual, so a derived popup can put a condition in front of an action.
 */
#include "game/popup/Popup_Typing.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/popup/PopupCalls.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

// The child names given here are the ones BindTree looks up; renaming a child means changing both
// methods. No popup component is added yet, since its type is known only to LayoutAs.
GameObject* Popup_Typing::BuildTree(GameObject* parent, const std::string& name) {
  engine::Image* card = UiBuilder::CreatePanel(parent, name, {900.0f, 700.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f});
  GameObject* go = card->gameObject();
  engine::Text* title = UiBuilder::CreateText(go, "Title", "", 40, engine::TextAnchor::MiddleCenter, {820.0f, 160.0f});
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 1.0f}, {0.0f, -120.0f});
  GameObject* field = UiBuilder::CreatePanel(go, "InputField", {760.0f, 110.0f}, engine::Color{1.0f, 1.0f, 1.0f, 1.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(field), {0.5f, 0.5f}, {0.0f, 20.0f});
  engine::Text* placeholder = UiBuilder::CreateText(field, "Placeholder", "", 36, engine::TextAnchor::MiddleCenter, {720.0f, 100.0f});
  placeholder->color = engine::Color{0.6f, 0.6f, 0.6f, 1.0f};
  engine::Text* typed = UiBuilder::CreateText(field, "Text", "", 36, engine::TextAnchor::MiddleCenter, {720.0f, 100.0f});
  // Typed markup stays visible as plain characters, so the player sees exactly what the field
  // contains.
  typed->supportRichText = false;
  auto* input = field->AddComponent<engine::InputField>();
  input->textComponent = typed;
  input->placeholder = placeholder;
  ButtonPopup* left = ButtonPopup::Layout(go, "BtnLeft", {360.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(left), {0.5f, 0.0f}, {-200.0f, 110.0f});
  ButtonPopup* right = ButtonPopup::Layout(go, "BtnRight", {360.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(right), {0.5f, 0.0f}, {200.0f, 110.0f});
  return go;
}

// Meant to run once per popup, as LayoutAs does: every run adds another pair of listeners, and a
// click would then run its action twice.
void Popup_Typing::BindTree(GameObject* go) {
  m_textTitle = go->RequireComponentIn<engine::Text>("Title");
  m_inputField = go->RequireComponentIn<engine::InputField>("InputField");
  m_btnLeft = go->RequireComponentIn<ButtonPopup>("BtnLeft");
  m_btnRight = go->RequireComponentIn<ButtonPopup>("BtnRight");
  // The call goes through the virtual method, so a derived class's override is the one that runs.
  m_btnLeft->onClick.AddListener([this] { OnLeftButtonClick(); });
  m_btnRight->onClick.AddListener([this] { OnRightButtonClick(); });
}

// Replaces both actions on every opening. Title and input field are left as they are; a caller
// that needs them set or cleared does so itself.
void Popup_Typing::Init(const SimplePopupData& row, Click_Func left, Click_Func right) {
  gameObject()->SetActive(true);
  m_funcLeftClick = std::move(left);
  m_funcRightClick = std::move(right);
  // An empty button code means the popup has no such button: it is hidden and not initiated. A row
  // with only a right code shows just the right button.
  m_btnLeft->gameObject()->SetActive(!row.leftbuttoncode.empty());
  if (!row.leftbuttoncode.empty())
    m_btnLeft->Initiate(row.leftbuttoncode, row.leftbuttonsmallcode, row.leftbuttontype, row.leftbuttonicon);
  m_btnRight->gameObject()->SetActive(!row.rightbuttoncode.empty());
  if (!row.rightbuttoncode.empty())
    m_btnRight->Initiate(row.rightbuttoncode, row.rightbuttonsmallcode, row.rightbuttonoutline, row.rightbuttonicon);
}

// An empty string keeps that button's present type, so one side can be restyled alone.
void Popup_Typing::Set_ButtonType(const std::string& left, const std::string& right) {
  if (!left.empty()) m_btnLeft->Change_ButtonType(left);
  if (!right.empty()) m_btnRight->Change_ButtonType(right);
}

// A missing action makes the click do nothing; calling an empty std::function would throw. The
// popup does not close itself, so closing is left to the action.
void Popup_Typing::OnLeftButtonClick() {
  if (m_funcLeftClick) m_funcLeftClick();
}

void Popup_Typing::OnRightButtonClick() {
  if (m_funcRightClick) m_funcRightClick();
}

}  // namespace game
