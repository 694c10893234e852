/*
 * Builds one card that serves two purposes and switches its parts on and off between them: an
 * agreement form with tick rows and a confirm button, and a shop notice that is only a scrolling
 * text with a close button. Layout creates every part once and leaves the card hidden; Init_Terms
 * or Init_Terms_FosShop then picks the form. In the agreement form each tap goes through
 * Set_Active, which keeps flag, tick and confirm button in step, and OnClick_Confirm saves the
 * result. The full texts replace the row list inside the same card until the back button or back
 * key returns to it.
 */
#include "game/popup/PopupTerms.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeManager.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

// Shared by Layout and both Init forms: the notice narrows the title, so the agreement form has to
// set the full size again.
constexpr float kTitleWidth = 800.0f;
constexpr float kTitleHeight = 100.0f;

// One agreement row: a label with its explanation and a tick box, the whole row a button.
engine::Text* Row(GameObject* list, const std::string& name, float y, std::function<void()> onTap, engine::Text** sub) {
  // The row is 130 high. With a sub text, the 60 high label centred at +22 covers +52 to -8 and
  // the 44 high sub text at -30 covers -8 to -52, so the two meet without overlapping.
  engine::Image* bg = UiBuilder::CreatePanel(list, name, {820.0f, 130.0f}, engine::Color{0.96f, 0.94f, 0.9f, 1.0f});
  UiBuilder::Place(UiBuilder::RectOf(bg), {0.5f, 1.0f}, {0.0f, y});
  GameObject* row = bg->gameObject();
  row->AddComponent<engine::Button>()->onClick.AddListener(std::move(onTap));
  // A required row leaves room for its view button and may take two lines; an optional row has
  // its explanation under a single line.
  const engine::Vector2 labelSize = sub ? engine::Vector2{640.0f, 60.0f} : engine::Vector2{520.0f, 110.0f};
  engine::Text* label = UiBuilder::CreateText(row, "Text", "", 34, engine::TextAnchor::MiddleLeft, labelSize);
  UiBuilder::Place(UiBuilder::RectOf(label), {0.0f, 0.5f}, {40.0f, sub ? 22.0f : 0.0f});
  // A null sub marks a required row: no explanation is made and the label takes the larger
  // two-line box.
  if (sub) {
    *sub = UiBuilder::CreateText(row, "SubInfo", "", 26, engine::TextAnchor::MiddleLeft, {620.0f, 44.0f});
    UiBuilder::Place(UiBuilder::RectOf(*sub), {0.0f, 0.5f}, {40.0f, -30.0f});
    (*sub)->color = engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
  }
  engine::Toggle* tick = UiBuilder::CreateToggle(row, "Toggle", "", {90.0f, 90.0f});
  // The toggle must not flip by itself. Its state is set from the agreement flags by ShowTick.
  tick->interactable = false;
  // Not greyed as a disabled control would be: the row is what the player taps.
  tick->transition = engine::Selectable::Transition::None;
  // The tick only shows the row's state: a tap on it is the row's, or it would stop at the tick.
  for (engine::Graphic* g : tick->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(tick), {1.0f, 0.5f}, {-70.0f, 0.0f});
  return label;
}

// Hands back two things: the text to fill, and through obj the holder that is shown, hidden and
// scrolled. The text is 1576 high and starts 24 down, which fills the 1600 high holder exactly.
engine::Text* FullText(GameObject* parent, const std::string& name, GameObject** obj) {
  GameObject* go = UiBuilder::CreateRect(parent, name, {800.0f, 1600.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(go), {0.5f, 1.0f});
  engine::Text* text = UiBuilder::CreateText(go, "Text", "", 32, engine::TextAnchor::UpperLeft, {800.0f, 1576.0f});
  // A margin above the first line, so the text's own title stands clear of the view's frame.
  UiBuilder::Place(UiBuilder::RectOf(text), {0.5f, 1.0f}, {0.0f, -24.0f});
  go->SetActive(false);
  *obj = go;
  return text;
}

}  // namespace

PopupTerms* PopupTerms::Layout(GameObject* parent, const std::string& name) {
  engine::Image* card = UiBuilder::CreatePanel(parent, name, {920.0f, 1400.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f});
  GameObject* go = card->gameObject();
  // The button callbacks below capture this pointer, so each button drives this very component.
  auto* p = go->AddComponent<PopupTerms>();
  p->m_title = UiBuilder::CreateText(go, "Title", "", 52, engine::TextAnchor::MiddleCenter, {kTitleWidth, kTitleHeight});
  p->m_title->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(p->m_title.get()), {0.5f, 1.0f}, {0.0f, -80.0f});

  GameObject* list = UiBuilder::CreateRect(go, "TermsObj", {860.0f, 900.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(list), {0.5f, 0.5f}, {0.0f, 60.0f});
  p->m_termsObj = list;
  // In the 860 wide list a row starts 20 in and its label 40 further, so a 520 wide label ends at
  // 580. That is where the 80 wide view button begins, 200 from the right edge. Widening one means
  // moving the other.
  p->m_gameTermsText = Row(list, "GameTerms", -100.0f, [p] { p->OnClick_AgreeGameTerms(); }, nullptr);
  p->m_personalInfoText = Row(list, "Personal", -250.0f, [p] { p->OnClick_AgreePersonal(); }, nullptr);
  engine::Text* sub = nullptr;
  // The same local sub is filled by both optional rows, so it has to be stored in its field before
  // the next Row call overwrites it.
  p->m_nightText = Row(list, "Night", -400.0f, [p] { p->OnClick_AgreeNight(); }, &sub);
  p->m_nightSubInfoText = sub;
  p->m_allAgreeText = Row(list, "All", -580.0f, [p] { p->OnClick_AgreeAll(); }, &sub);
  p->m_allAgreeSubInfoText = sub;
  // The full texts open from buttons beside the two required rows, centred on the row's height and
  // clear of the tick box.
  engine::Button* viewTerms = UiBuilder::CreateButton(list, "ViewGameTerms", ">", {80.0f, 80.0f});
  // A row at -100 that is 130 high leaves 25 above and below an 80 high button, hence -125 here
  // and -275 for the row at -250.
  UiBuilder::Place(UiBuilder::RectOf(viewTerms), {1.0f, 1.0f}, {-200.0f, -125.0f});
  viewTerms->onClick.AddListener([p] { p->Display_GameTerms(); });
  engine::Button* viewPrivacy = UiBuilder::CreateButton(list, "ViewPersonal", ">", {80.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(viewPrivacy), {1.0f, 1.0f}, {-200.0f, -275.0f});
  viewPrivacy->onClick.AddListener([p] { p->Display_PersonalInfo(); });

  // Clear of the title above it and the confirm button below.
  engine::Image* view = UiBuilder::CreatePanel(go, "ScrollView", {840.0f, 900.0f}, engine::Color{0.98f, 0.96f, 0.93f, 1.0f});
  UiBuilder::Place(UiBuilder::RectOf(view), {0.5f, 0.5f}, {0.0f, -10.0f});
  GameObject* viewGo = view->gameObject();
  auto* scroll = viewGo->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  p->m_scroll = scroll;
  GameObject* obj = nullptr;
  FullText(viewGo, "GameTermsObject", &obj);
  p->m_gameTermsObject = obj;
  FullText(viewGo, "PersonalInfoObject", &obj);
  p->m_personalInfoObject = obj;
  p->m_context = FullText(viewGo, "Context", &obj);
  // Under the list, and shown only with a full text.
  viewGo->transform()->SetSiblingIndex(1);
  viewGo->SetActive(false);
  // obj is now the holder of "Context", left by the last FullText call. This holder stays active
  // and the text inside it is switched instead, because the notice shows and scrolls the text's
  // own object.
  obj->SetActive(true);
  p->m_context->gameObject()->SetActive(false);

  engine::Button* back = UiBuilder::CreateButton(go, "Back", "<", {100.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(back), {0.0f, 1.0f}, {80.0f, -80.0f});
  back->onClick.AddListener([p] { p->OnClick_Back(); });
  p->m_back = back->gameObject();
  back->gameObject()->SetActive(false);

  // The shop's notice has nothing to agree to: it closes with this, a tap beside it or the back key.
  engine::Button* close = CloseButton::Create(go, "Close", {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-25.0f, -35.0f});
  close->onClick.AddListener([p] { p->OnClick_Close(); });
  p->m_close = close->gameObject();
  close->gameObject()->SetActive(false);

  ButtonPopup* confirm = ButtonPopup::Layout(go, "Confirm", {560.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(confirm), {0.5f, 0.0f}, {0.0f, 110.0f});
  confirm->onClick.AddListener([p] { p->OnClick_Confirm(); });
  p->m_button = confirm;
  // Neither Init form activates this object, so whoever opens the popup has to do it.
  go->SetActive(false);
  return p;
}

// Entries are stored under the row's "Code", not under the table's own key. When the table is not
// an object m_tersm stays empty, so the full texts are blank and the next Init_Terms tries to load
// again.
void PopupTerms::Get_Terms(LanguageManager::Language language) {
  JsonNode table = JsonManager::instance()->Get_JsonData("JsonTerms_" + LanguageManager::Name(language), true);
  if (!table.IsObject()) {
    engine::Log::Error("PopupTerms: no terms table for " + LanguageManager::Name(language));
    return;
  }
  for (const std::string& key : table.Keys()) {
    JsonNode row = table[key];
    m_tersm.emplace(row["Code"].Value(), row["Context"].Value());
  }
}

// Needs Get_Terms to have run. A code that is not in the map gives an empty text instead of an
// error.
void PopupTerms::Set_Terms() {
  auto text = [this](const char* code) {
    auto it = m_tersm.find(code);
    return it == m_tersm.end() ? std::string() : it->second;
  };
  m_personalInfoObject->RequireComponentIn<engine::Text>("Text")->text = text("Privacy");
  m_gameTermsObject->RequireComponentIn<engine::Text>("Text")->text = text("TermsOfService");
}

// Resets everything the full text views and the shop notice change, so the card can be reused
// after either. The texts must be loaded before Set_Terms copies them into the views.
void PopupTerms::Init_Terms() {
  if (m_tersm.empty()) Get_Terms(LanguageManager::instance()->CURRENT_LANGUAGE());
  m_back->SetActive(false);
  m_context->gameObject()->SetActive(false);
  m_personalInfoObject->SetActive(false);
  m_gameTermsObject->SetActive(false);
  m_termsObj->SetActive(true);
  m_button->gameObject()->SetActive(true);
  if (m_close) m_close->SetActive(false);
  UiBuilder::RectOf(m_title.get())->setSizeDelta({kTitleWidth, kTitleHeight});
  SetScrollContent(nullptr);
  m_title->text = PopupCalls::Text("system_0421");
  m_gameTermsText->text = PopupCalls::Text("system_0216");
  m_personalInfoText->text = PopupCalls::Text("system_0217");
  m_nightText->text = PopupCalls::Text("system_0218");
  m_nightSubInfoText->text = PopupCalls::Text("system_0219");
  m_allAgreeText->text = PopupCalls::Text("system_0220");
  m_allAgreeSubInfoText->text = PopupCalls::Text("system_0221");
  Set_Terms();
  // The two required rows start ticked, so the confirm button is ready at once; the optional night
  // row starts unticked, and "All" with it.
  Set_Active("GameTerms", true);
  Set_Active("Personal", true);
  Set_Active("Night", false);
  Set_Active("All", false);
}

// Finds the tick through the label's parent, which is the row. Inactive objects are searched too,
// so it also works while the card is still hidden.
void PopupTerms::ShowTick(engine::Text* label, bool on) {
  if (!label) return;
  if (auto* tick = label->transform()->parent()->gameObject()->GetComponentInChildren<engine::Toggle>(true))
    tick->SetIsOnWithoutNotify(on);
}

// The one place that changes an agreement flag, so that its tick and the confirm button follow. It
// does not update "All"; the single row handlers call Match_AgreeAll afterwards for that. An
// unknown row name changes no flag.
void PopupTerms::Set_Active(const std::string& row, bool on) {
  if (row == "GameTerms") {
    m_agreeGameTerms = on;
    ShowTick(m_gameTermsText.get(), on);
  } else if (row == "Personal") {
    m_agreePersonalInfo = on;
    ShowTick(m_personalInfoText.get(), on);
  } else if (row == "Night") {
    m_agreeNight = on;
    ShowTick(m_nightText.get(), on);
  } else if (row == "All") {
    m_agreeAll = on;
    ShowTick(m_allAgreeText.get(), on);
  }
  // The night choice has no say here. This sets the button's look, while OnClick_Confirm checks
  // the same two flags itself and answers an early tap with a toast.
  const bool ready = m_agreeGameTerms && m_agreePersonalInfo;
  m_button->Initiate(PopupCalls::Text("system_0144"), "", ready ? "button_green" : "button_null", "");
}

void PopupTerms::OnClick_AgreeGameTerms() {
  Set_Active("GameTerms", !m_agreeGameTerms);
  Match_AgreeAll();
}

void PopupTerms::OnClick_AgreePersonal() {
  Set_Active("Personal", !m_agreePersonalInfo);
  Match_AgreeAll();
}

void PopupTerms::OnClick_AgreeNight() {
  Set_Active("Night", !m_agreeNight);
  Match_AgreeAll();
}

void PopupTerms::Match_AgreeAll() {
  // "Agree to all" reads as ticked exactly when every box is.
  Set_Active("All", m_agreeGameTerms && m_agreePersonalInfo && m_agreeNight);
}

// Sets every row to the opposite of "All". With only the two required rows ticked, "All" is off,
// so the first tap ticks the night row too; a second tap clears all four and the confirm button
// turns to its null style.
void PopupTerms::OnClick_AgreeAll() {
  const bool value = !m_agreeAll;
  Set_Active("GameTerms", value);
  Set_Active("Personal", value);
  Set_Active("Night", value);
  Set_Active("All", value);
}

void PopupTerms::OnClick_Confirm() {
  if (!m_agreeGameTerms || !m_agreePersonalInfo) {
    PopupCalls::Toast("toast_0189");
    return;
  }
  // Reached only with both required agreements given. The night choice is written even when it is
  // false, and both flags go to the save manager before the callback and the tutorial start.
  SaveManager::instance()->Save_GeneralFlag("SignTerms", true);
  SaveManager::instance()->Save_GeneralFlag("Night", m_agreeNight);
  TimeManager::instance()->Resume();
  engine::Log::Info("PopupTerms: terms accepted");
  if (s_onAccepted) s_onAccepted();
  GameManager::instance()->Start_Tuto();
  PopupCalls::SetCantTurnOff(false);
  PopupCalls::CloseAll();
  gameObject()->SetActive(false);
}

// The full texts are children of the scroll view, so activating one is not enough: the view must
// be on as well. A null content hides the view and leaves its last content set.
void PopupTerms::SetScrollContent(GameObject* content) {
  if (m_scroll) m_scroll->gameObject()->SetActive(content != nullptr);
  if (m_scroll && content) m_scroll->setContent(UiBuilder::RectOf(content));
}

// Only swaps what is visible. The agreement flags are untouched, so the rows come back with the
// ticks they had.
void PopupTerms::Display_GameTerms() {
  m_back->SetActive(true);
  m_personalInfoObject->SetActive(false);
  m_gameTermsObject->SetActive(true);
  m_termsObj->SetActive(false);
  SetScrollContent(m_gameTermsObject.get());
  m_title->text = PopupCalls::Text("system_0421");
}

void PopupTerms::Display_PersonalInfo() {
  m_back->SetActive(true);
  m_personalInfoObject->SetActive(true);
  m_gameTermsObject->SetActive(false);
  m_termsObj->SetActive(false);
  SetScrollContent(m_personalInfoObject.get());
  m_title->text = PopupCalls::Text("system_0424");
}

// The back button's active state doubles as the sign that a full text is open. Only then is the
// back key taken here, where it returns to the rows instead of closing the popup.
void PopupTerms::Update() {
  if (!m_back || !m_back->activeSelf()) return;
  PopupManager* popups = PopupManager::instance();
  if (!popups->BackKeyUp()) return;
  popups->Take_BackKey();
  OnClick_Back();
}

void PopupTerms::OnClick_Back() {
  m_back->SetActive(false);
  m_personalInfoObject->SetActive(false);
  m_gameTermsObject->SetActive(false);
  m_termsObj->SetActive(true);
  SetScrollContent(nullptr);
  m_title->text = PopupCalls::Text("system_0421");
}

void PopupTerms::OnClick_Close() {
  SoundManager::instance()->Play_Audio("sfx_button2");
  // As a tap beside the notice: the notice and its blocker go, the screen under it stays.
  PopupManager::instance()->OnClick_RightBox();
}

// The close button covers 25 to 115 from the card's right edge. The 800 wide title would reach to
// 60 from that edge; at 640 it stops at 140, clear of the button. Init_Terms undoes this.
void PopupTerms::Init_Terms_FosShop() {
  m_title->text = PopupCalls::Text("tip9000");
  m_termsObj->SetActive(false);
  m_button->gameObject()->SetActive(false);
  if (m_close) m_close->SetActive(true);
  // The title leaves the corner to the close button.
  UiBuilder::RectOf(m_title.get())->setSizeDelta({kTitleWidth - 160.0f, kTitleHeight});
  m_context->gameObject()->SetActive(true);
  m_context->text = PopupCalls::Text("tip9001");
  SetScrollContent(m_context->gameObject());
}

}  // namespace game
