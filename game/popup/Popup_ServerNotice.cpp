/*
 * Shows notices as a scrolling column in a popup made to be cloned. Layout builds the hidden
 * template, RemapReferences points a clone's fields at its own children, and Awake binds the
 * clone's buttons. Init_Notice is then called once per notice: the first call fills the header and
 * buttons, and each call adds a text box. Either button destroys the popup.
 */
#include "game/popup/Popup_ServerNotice.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "game/core/SaveManager.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/Popup_ServerNotice_TextArea.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Popup_ServerNotice* Popup_ServerNotice::Layout(GameObject* parent) {
  engine::Image* card = UiBuilder::CreatePanel(parent, "ServerNotice", {920.0f, 1360.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f});
  GameObject* go = card->gameObject();
  auto* p = go->AddComponent<Popup_ServerNotice>();
  p->m_titleText = UiBuilder::CreateText(go, "Title", "", 52, engine::TextAnchor::MiddleCenter, {840.0f, 90.0f});
  p->m_titleText->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(p->m_titleText.get()), {0.5f, 1.0f}, {0.0f, -70.0f});
  p->m_smallContextText = UiBuilder::CreateText(go, "SubTitle", "", 30, engine::TextAnchor::MiddleCenter, {840.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_smallContextText.get()), {0.5f, 1.0f}, {0.0f, -140.0f});
  engine::Image* view = UiBuilder::CreatePanel(go, "Scroll", {840.0f, 900.0f}, engine::Color{0.97f, 0.95f, 0.92f, 1.0f});
  UiBuilder::Place(UiBuilder::RectOf(view), {0.5f, 0.5f}, {0.0f, 20.0f});
  GameObject* root = UiBuilder::CreateRect(view->gameObject(), "Content", {820.0f, 1000.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(root), {0.5f, 1.0f});
  // Pivot and anchor both sit at the top edge, so the content begins at the top of the view and
  // any change of height moves its lower edge.
  UiBuilder::RectOf(root)->setPivot({0.5f, 1.0f});
  auto* column = root->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 24.0f;
  // The column leaves each box at its own size and only stacks them, 24 units apart.
  column->childControlHeight = false;
  column->childControlWidth = false;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->setContent(UiBuilder::RectOf(root));
  p->m_textObjRoot = root;

  // The text box template is a child of the card, outside the scrolled content, so it takes no
  // place in the column. It stays inactive; Init_TextBox switches on the copies.
  GameObject* area = UiBuilder::CreateRect(go, "TextArea", {800.0f, 420.0f})->gameObject();
  auto* t = area->AddComponent<Popup_ServerNotice_TextArea>();
  t->m_noticeTitleText = UiBuilder::CreateText(area, "Title", "", 38, engine::TextAnchor::MiddleLeft, {800.0f, 70.0f});
  t->m_noticeTitleText->bold = true;
  // Title and text both hang from the area's top, the text under the title's row, so a row the list
  // sizes to its own height never slides one over the other.
  UiBuilder::Place(UiBuilder::RectOf(t->m_noticeTitleText.get()), {0.5f, 1.0f}, {0.0f, -10.0f});
  t->m_contextText = UiBuilder::CreateText(area, "Context", "", 30, engine::TextAnchor::UpperLeft, {800.0f, 330.0f});
  UiBuilder::Place(UiBuilder::RectOf(t->m_contextText.get()), {0.5f, 1.0f}, {0.0f, -85.0f});
  area->SetActive(false);
  p->m_textObj = t;

  // Neither button gets a click listener here. Awake adds them, because a listener captures one
  // particular popup and each copy needs its own.
  ButtonPopup* never = ButtonPopup::Layout(go, "NeverSee", {360.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(never), {0.5f, 0.0f}, {-200.0f, 100.0f});
  p->m_neverSeeButton = never;
  ButtonPopup* ok = ButtonPopup::Layout(go, "Confirm", {360.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(ok), {0.5f, 0.0f}, {200.0f, 100.0f});
  p->m_button = ok;
  go->SetActive(false);
  return p;
}

// An unset button is passed over; Layout adds this component before it has created either button.
void Popup_ServerNotice::Awake() {
  if (m_neverSeeButton) m_neverSeeButton->onClick.AddListener([this] { OnClick_NeverSeeAgain(); });
  if (m_button) m_button->onClick.AddListener([this] { OnClick_Confirm(); });
}

// Without this a clone would keep the template's references and write its texts into the template.
// The list is emptied because its boxes belong to the source object; the clone collects its own
// through Init_TextBox.
void Popup_ServerNotice::RemapReferences(const engine::CloneMap& map) {
  m_titleText = map.Map(m_titleText.get());
  m_smallContextText = map.Map(m_smallContextText.get());
  m_textObj = map.Map(m_textObj.get());
  m_textObjRoot = map.Map(m_textObjRoot.get());
  m_button = map.Map(m_button.get());
  m_neverSeeButton = map.Map(m_neverSeeButton.get());
  m_textObjList.clear();
}

// The first notice of a popup must come with isFirst true, otherwise the header texts, the button
// captions and m_key stay unset. Later calls ignore key and fromOption and only add a box.
void Popup_ServerNotice::Init_Notice(const std::string& key, const std::string& title, const std::string& content,
                                     bool isFirst, bool fromOption) {
  gameObject()->SetActive(true);
  if (isFirst) {
    // One key stands for the whole popup: with three notices, the key of the first is the one that
    // gets saved.
    m_key = key;
    m_titleText->text = PopupCalls::Text("system_0379");
    m_smallContextText->text = PopupCalls::Text("system_0380");
    m_button->Initiate(PopupCalls::Text("system_0267"), "", "button_green", "");
    m_neverSeeButton->Initiate(PopupCalls::Text("system_0261"), "", "button_normal", "");
    // When opened from the options there is no never-see-again choice, and confirm is the only
    // button left.
    m_neverSeeButton->gameObject()->SetActive(!fromOption);
  }
  Init_TextBox(title, content);
}

void Popup_ServerNotice::Init_TextBox(const std::string& title, const std::string& content) {
  GameObject* copy = GameObject::Instantiate(m_textObj->gameObject(), m_textObjRoot->transform());
  copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  // Keeps the boxes in the order of the calls, the newest at the bottom.
  copy->transform()->SetAsLastSibling();
  copy->SetActive(true);
  // The copy's own RemapReferences has redirected its two labels, so the texts below go into this
  // box and not into the template.
  auto* area = copy->GetComponent<Popup_ServerNotice_TextArea>();
  area->m_noticeTitleText->text = title;
  area->m_contextText->text = content;
  m_textObjList.emplace_back(area);
}

// Closes without saving a key, so confirming records nothing about the notice.
void Popup_ServerNotice::OnClick_Confirm() { GameObject::Destroy(gameObject()); }

// The key is saved and logged before the popup that holds it is destroyed.
void Popup_ServerNotice::OnClick_NeverSeeAgain() {
  SaveManager::instance()->Save_GeneralInfo("NoticeKey", m_key);
  engine::Log::Info("Popup_ServerNotice: never again " + m_key);
  GameObject::Destroy(gameObject());
}

}  // namespace game
