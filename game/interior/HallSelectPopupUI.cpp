/*
 * Asks which hall an interior list should go into, then whether to clear that hall first, and
 * places the list. Init stores the records and the refresh callback and shows the popup. A hall
 * button closes the frame and opens a second popup whose two callbacks either reset the hall and
 * place, or place straight away. Those callbacks read m_interiorDataList and m_func later, so both
 * must stay in place after the frame has closed.
 */
#include "game/interior/HallSelectPopupUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/interior/InteriorSetPopup.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

std::string Text(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

}  // namespace

HallSelectPopupUI* HallSelectPopupUI::Layout(GameObject* frame) {
  engine::Image* box = UiBuilder::CreatePanel(frame, "HallSelect", {860.0f, 620.0f}, engine::Color{0.96f, 0.91f, 0.82f, 1.0f});
  UiBuilder::Place(UiBuilder::RectOf(box), {0.5f, 0.5f}, {0.0f, 0.0f});
  GameObject* go = box->gameObject();
  auto* popup = go->AddComponent<HallSelectPopupUI>();
  engine::Text* prompt = UiBuilder::CreateText(go, "Prompt", "", 44, engine::TextAnchor::MiddleCenter, {780.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(prompt), {0.5f, 1.0f}, {0.0f, -40.0f});
  prompt->color = engine::Color{0.31f, 0.24f, 0.2f, 1.0f};
  ButtonPopup* first = ButtonPopup::Layout(go, "First", {350.0f, 150.0f});
  UiBuilder::Place(UiBuilder::RectOf(first), {0.5f, 0.5f}, {-190.0f, 10.0f});
  ButtonPopup* second = ButtonPopup::Layout(go, "Second", {350.0f, 150.0f});
  UiBuilder::Place(UiBuilder::RectOf(second), {0.5f, 0.5f}, {190.0f, 10.0f});
  ButtonPopup* cancel = ButtonPopup::Layout(go, "Cancel", {300.0f, 110.0f});
  UiBuilder::Place(UiBuilder::RectOf(cancel), {0.5f, 0.0f}, {0.0f, 40.0f});
  popup->m_selectText = prompt;
  // This is the label inside the cancel button, not a separate text.
  popup->m_cancleText = cancel->m_text;
  popup->m_firstButton = first;
  popup->m_secondButton = second;
  popup->m_cancleButton = cancel;
  go->SetActive(false);
  return popup;
}

void HallSelectPopupUI::RemapReferences(const engine::CloneMap& map) {
  m_selectText = map.Map(m_selectText.get());
  m_cancleText = map.Map(m_cancleText.get());
  m_firstButton = map.Map(m_firstButton.get());
  m_secondButton = map.Map(m_secondButton.get());
  m_cancleButton = map.Map(m_cancleButton.get());
}

void HallSelectPopupUI::Start() {
  engine::Ref<HallSelectPopupUI> self(this);
  if (m_firstButton) m_firstButton->onClick.AddListener([self] { if (self) self->OnClick_First(); });
  if (m_secondButton) m_secondButton->onClick.AddListener([self] { if (self) self->OnClick_Second(); });
  if (m_cancleButton) m_cancleButton->onClick.AddListener([self] { if (self) self->OnClick_Cancle(); });
}

void HallSelectPopupUI::Init(const std::vector<InteriorRecord>& list, InteriorManager::UI_Refresh_Func callback) {
  gameObject()->SetActive(true);
  if (m_firstButton) m_firstButton->Initiate(Text("label_hall_first"), "", "button_green", "");
  // Without a second hall the button is still shown, with "button_null", and its listener stays
  // bound; OnClick_Second does the refusing.
  if (m_secondButton) m_secondButton->Initiate(Text("label_hall_second"), "", InteriorManager::Has_SecondHall() ? "button_green" : "button_null", "");
  if (m_cancleButton) m_cancleButton->Initiate(Text("toast_0065"), "", "button_normal", "");
  if (m_selectText) m_selectText->text = Text("system_0479");
  if (m_cancleText) m_cancleText->text = Text("toast_0065");
  // A copy, since the placing happens after further taps, when the caller's list may be gone.
  m_interiorDataList = list;
  m_func = std::move(callback);
}

void HallSelectPopupUI::Close_Frame() {
  // Inside an InteriorSetPopup the frame does the closing; without one the popup hides just
  // itself.
  if (auto* frame = GetComponentInParent<InteriorSetPopup>(true)) frame->DisableAllPopup();
  else gameObject()->SetActive(false);
}

void HallSelectPopupUI::OnClick_Cancle() { Close_Frame(); }

void HallSelectPopupUI::OnClick_First() {
  // Closed before the next popup opens, so that the two questions do not overlap.
  Close_Frame();
  engine::Ref<HallSelectPopupUI> self(this);
  // The first callback clears the hall and then places; the second adds the list to what already
  // stands there.
  PopupManager::instance()->Initiate_SimplePopup("simplepopup93", [self] { if (self) self->Reset_First(); },
                                                 [self] { if (self) self->Interior_First(); }, ResourceManager::ATLAS::Icon, "", 0,
                                                 std::string());
}

void HallSelectPopupUI::OnClick_Second() {
  if (!InteriorManager::Has_SecondHall()) return;
  Close_Frame();
  engine::Ref<HallSelectPopupUI> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup93", [self] { if (self) self->Reset_Second(); },
                                                 [self] { if (self) self->Interior_Second(); }, ResourceManager::ATLAS::Icon, "", 0,
                                                 std::string());
}

// Shared end of all four choices: offsetX is 0 for the first hall and kSecondHallOffset for the
// second, so the same records serve either hall.
void HallSelectPopupUI::Place(float offsetX) { InteriorManager::instance()->Set_Interior_byList(m_interiorDataList, offsetX, true, m_func); }

void HallSelectPopupUI::Reset_First() {
  // The reset has to come before Place, or the items just placed would be cleared with the rest.
  InteriorManager::instance()->Reset_Interior(1);
  Place(0.0f);
}

void HallSelectPopupUI::Interior_First() { Place(0.0f); }

void HallSelectPopupUI::Reset_Second() {
  // The 2 here and the offset passed to Place must mean the same hall; otherwise one hall is
  // cleared and the other filled.
  InteriorManager::instance()->Reset_Interior(2);
  Place(kSecondHallOffset);
}

void HallSelectPopupUI::Interior_Second() { Place(kSecondHallOffset); }

}  // namespace game
