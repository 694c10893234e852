/*
 * Takes a name for an interior set, checks it and passes it on along one of two paths.
 * Active_InputField opens the panel and decides the path: with a callback, a confirmed name goes
 * to that callback; with an empty one, the buy list opens and Save stores the set when the list
 * hands its items back. m_name mirrors the typed text and has to stay unchanged from the
 * confirmation until Save, because Save uses it as the set's name. Layout builds the panel hidden,
 * and Start binds its controls.
 */
#include "game/interior/CustomInteriorInputName.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SaveManager.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/Item_Interior.h"
#include "game/interior/SaveCustomInteriorController.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

std::string Text(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

}  // namespace

// Reads just the lead byte of each character and steps over the rest, so the text is taken to be
// valid UTF-8. For "a", one three-byte and one four-byte character the steps are 1, 3 and 4, and
// the sum is 2 + 2 + 4 = 8. Eight three-byte characters give 16 and still fit kMaxNameBytes; a
// ninth makes 18 and does not. A sequence cut off at the end moves i past the size and ends the
// loop without a read beyond the text.
size_t CustomInteriorInputName::Utf16Bytes(const std::string& text) {
  size_t bytes = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    // Four-byte UTF-8 lies beyond the basic plane: a surrogate pair.
    bytes += length == 4 ? 4 : 2;
    i += length;
  }
  return bytes;
}

CustomInteriorInputName* CustomInteriorInputName::Layout(GameObject* parent, float lift) {
  engine::Image* dim = UiBuilder::CreatePanel(parent, "SetNameInput", {1080.0f, 1920.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
  UiBuilder::Place(UiBuilder::RectOf(dim), {0.5f, 0.5f}, {0.0f, lift});
  GameObject* go = dim->gameObject();
  auto* input = go->AddComponent<CustomInteriorInputName>();
  engine::Image* box = UiBuilder::CreatePanel(go, "Box", {860.0f, 420.0f}, engine::Color{0.96f, 0.91f, 0.82f, 1.0f});
  UiBuilder::Place(UiBuilder::RectOf(box), {0.5f, 0.5f}, {0.0f, 200.0f});
  GameObject* b = box->gameObject();
  engine::Button* close = CloseButton::Create(b, "Close");
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-20.0f, -20.0f});
  GameObject* field = UiBuilder::CreatePanel(b, "InputField", {640.0f, 110.0f}, engine::Color::white())->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(field), {0.5f, 1.0f}, {0.0f, -120.0f});
  engine::Text* placeholder = UiBuilder::CreateText(field, "Placeholder", "", 38, engine::TextAnchor::MiddleLeft, {600.0f, 100.0f});
  placeholder->color = engine::Color{0.6f, 0.6f, 0.6f, 1.0f};
  engine::Text* typed = UiBuilder::CreateText(field, "Text", "", 38, engine::TextAnchor::MiddleLeft, {600.0f, 100.0f});
  // A name with markup in it shows as the characters typed.
  typed->supportRichText = false;
  typed->color = engine::Color{0.31f, 0.24f, 0.2f, 1.0f};
  auto* text = field->AddComponent<engine::InputField>();
  text->textComponent = typed;
  text->placeholder = placeholder;
  ButtonPopup* confirm = ButtonPopup::Layout(b, "Confirm", {300.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(confirm), {0.5f, 0.0f}, {0.0f, 40.0f});
  input->m_inputField = text;
  input->m_confirmButton = confirm;
  input->m_closeButton = close->gameObject();
  go->SetActive(false);
  return input;
}

void CustomInteriorInputName::RemapReferences(const engine::CloneMap& map) {
  m_inputField = map.Map(m_inputField.get());
  m_confirmButton = map.Map(m_confirmButton.get());
  m_closeButton = map.Map(m_closeButton.get());
}

void CustomInteriorInputName::Start() {
  engine::Ref<CustomInteriorInputName> self(this);
  if (m_inputField) m_inputField->onValueChanged.AddListener([self](const std::string& t) { if (self) self->OnValueChange(t); });
  if (m_confirmButton) m_confirmButton->onClick.AddListener([self] { if (self) self->OnClick_Confirm(); });
  if (auto* close = m_closeButton ? m_closeButton->GetComponent<engine::Button>() : nullptr)
    close->onClick.AddListener([self] { if (self) self->OnClick_Close(); });
}

void CustomInteriorInputName::Update() {
  PopupManager* popups = PopupManager::instance();
  // The back key is left alone unless IsTurnOff_All holds, and it is taken before the panel
  // closes.
  if (!popups->BackKeyUp() || !popups->IsTurnOff_All()) return;
  popups->Take_BackKey();
  OnClick_Close();
}

bool CustomInteriorInputName::IsOpen() const { return gameObject()->activeSelf(); }

void CustomInteriorInputName::Active_InputField(SetName_Func rename) {
  if (!m_saveController) m_saveController = GetComponentInParent<SaveCustomInteriorController>(true);
  m_setNewName = std::move(rename);
  // The previous name is dropped from m_name directly, so a confirm without new typing fails Fits
  // instead of reusing it.
  m_name.clear();
  if (m_inputField) m_inputField->setText("");
  gameObject()->SetActive(true);
  if (m_confirmButton) m_confirmButton->Initiate(Text("label_set_confirm"), "", "button_normal", "");
  if (m_inputField) {
    if (auto* placeholder = dynamic_cast<engine::Text*>(m_inputField->placeholder.get())) placeholder->text = Text("toast_0060");
  }
}

void CustomInteriorInputName::OnValueChange(const std::string& text) { m_name = text; }

void CustomInteriorInputName::OnClick_Confirm() {
  // An empty or too long name is refused and the panel stays open.
  if (!Fits(m_name)) return;
  const std::vector<std::string> taken = SaveManager::instance()->Get_Keys_fromCustomInteriorData();
  for (const std::string& key : taken) {
    // The comparison is exact; a match shows the toast and leaves the panel open for another name.
    if (key != m_name) continue;
    PopupManager::instance()->Initiate_ToastPopup("toast_0264");
    return;
  }
  gameObject()->SetActive(false);
  if (m_setNewName) {
    // The callback runs from a local copy, so it stays alive even if the call leads to
    // m_setNewName being replaced.
    SetName_Func rename = m_setNewName;
    rename(m_name);
    return;
  }
  if (!m_saveController) m_saveController = GetComponentInParent<SaveCustomInteriorController>(true);
  engine::Ref<CustomInteriorInputName> self(this);
  if (m_saveController) m_saveController->Open_BuyList([self](std::vector<Item_Interior*> items) { if (self) self->Save(std::move(items)); });
}

void CustomInteriorInputName::OnClick_Close() { gameObject()->SetActive(false); }

void CustomInteriorInputName::Save(std::vector<Item_Interior*> items) {
  PopupManager::instance()->Initiate_ToastPopup("toast_0266");
  InteriorManager* manager = InteriorManager::instance();
  // A copy, so that adding the handed-back items leaves the manager's own list as it was.
  std::vector<Item_Interior*> all = manager->m_list_Interior_Own;
  all.insert(all.end(), items.begin(), items.end());
  // The three design codes go in as wall, table, coaster, the same order
  // CustomInteriorSlot::Interior expects.
  SaveManager::instance()->Save_InteriorInfo_All_forCustom(all, {manager->m_iCurrentWall, manager->m_iCurrentTable, manager->m_iCurrentCoaster}, m_name);
  if (!m_saveController) m_saveController = GetComponentInParent<SaveCustomInteriorController>(true);
  if (m_saveController) m_saveController->Rebuild_SetList();
}

}  // namespace game
