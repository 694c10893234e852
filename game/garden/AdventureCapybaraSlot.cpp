/*
 * Builds the capybara's button and runs it as a small state machine. Init chooses the state from
 * the saved record, and ChangeState is the one place that applies a state to the text, the
 * pictures, the window and the record. OnClick switches between BEFROE_SET and AFTER_SET, or in
 * REST opens a popup that leads through Show_AD to CapybaraSet. Update counts the rest down in
 * game time. Entering BEFROE_SET or AFTER_SET empties the saved record, so a stored rest is gone
 * after either.
 */
#include "game/garden/AdventureCapybaraSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Pictures.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/garden/AdventurePage.h"
#include "game/garden/AdventureRecord.h"
#include "game/garden/UI_Adventure.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/FramePicture.h"

namespace game {

namespace {

using engine::GameObject;
using engine::UiBuilder;

const engine::Color kGrey{0.55f, 0.55f, 0.55f, 0.6f};

// Init takes an empty text as no record and starts in BEFROE_SET.
void Empty_Record() { SaveManager::instance()->Save_GeneralInfo(AdventureRecord::kCapybaraKey, ""); }

}  // namespace

AdventureCapybaraSlot* AdventureCapybaraSlot::Layout(GameObject* parent, const std::string& name) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", {880.0f, 110.0f});
  GameObject* go = button->gameObject();
  auto* slot = go->AddComponent<AdventureCapybaraSlot>();
  // Fetched before the add mark is made, so the plus sign's text cannot be the one found.
  slot->m_text = go->GetComponentInChildren<engine::Text>(true);
  if (slot->m_text) {
    engine::RectTransform* rt = UiBuilder::RectOf(slot->m_text.get());
    rt->setSizeDelta({700.0f, 100.0f});
    UiBuilder::Place(rt, {0.5f, 0.5f}, {60.0f, 0.0f});
  }
  engine::Image* icon = UiBuilder::CreateImage(go, "Capybara",
                                               ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_capybara"),
                                               {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {70.0f, 0.0f});
  // The pictures lie on the button, so they are taken out of hit testing and a tap on them reaches
  // the button.
  icon->raycastTarget = false;
  slot->m_capybaraIcon = icon;
  // The drawn add mark at the capybara's foot, a plus sign where there is none.
  engine::Graphic* add = nullptr;
  if (engine::SpritePtr mark = Pictures::Find("Icon", "icon_add")) {
    add = UiBuilder::CreateImage(go, "AddIcon", mark, {52.0f, 52.0f});
  } else {
    add = UiBuilder::CreateText(go, "AddIcon", "+", 48, engine::TextAnchor::MiddleCenter, {60.0f, 60.0f});
  }
  UiBuilder::Place(UiBuilder::RectOf(add), {0.0f, 0.5f}, {120.0f, -30.0f});
  add->raycastTarget = false;
  slot->m_addIcon = add->gameObject();
  engine::Image* line = UiBuilder::CreateImage(go, "SelectLine", engine::Color{0.96f, 0.62f, 0.25f, 1.0f}, {880.0f, 8.0f});
  FramePicture::Dress(line, "line_soft", line->color);
  UiBuilder::Place(UiBuilder::RectOf(line), {0.5f, 0.0f}, {0.0f, 4.0f});
  line->raycastTarget = false;
  // Starts hidden; ChangeState shows the line only in AFTER_SET.
  line->gameObject()->SetActive(false);
  slot->m_selectLine = line->gameObject();
  // The listener holds a reference that it tests before use, so a click that comes after the slot
  // is gone does nothing.
  engine::Ref<AdventureCapybaraSlot> self(slot);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
  return slot;
}

UI_Adventure* AdventureCapybaraSlot::Window() {
  // The window is looked up once and kept; while none is found, each call tries again, and callers
  // have to handle null.
  if (!m_ui) m_ui = GetComponentInParent<UI_Adventure>(true);
  return m_ui.get();
}

void AdventureCapybaraSlot::Init() {
  Window();
  std::string end;
  const AdventureRecord::Capybara record = AdventureRecord::Capybara_State(&end);
  const std::string value = SaveManager::instance()->Get_GeneralInfo(AdventureRecord::kCapybaraKey);
  // The raw text is tested before the parsed state: with nothing saved, the slot is free whatever
  // the record says.
  if (value.empty()) {
    ChangeState(STATE::BEFROE_SET);
    return;
  }
  const double left = end.empty() ? 0.0 : TimeManager::Calculate_TimeDiff(end);
  // Has to be set before ChangeState, which prints m_time for REST.
  if (left > 0.0) m_time = static_cast<float>(left);
  if (record == AdventureRecord::Capybara::REST) {
    // A rest whose end has passed, or that has no end text, counts as over and goes to BEFROE_SET,
    // which also empties the record.
    ChangeState(left > 0.0 ? STATE::REST : STATE::BEFROE_SET);
  } else {
    ChangeState(STATE::DOING);
  }
}

void AdventureCapybaraSlot::ChangeState(STATE state) {
  m_state = state;
  UI_Adventure* ui = Window();
  const bool chosen = state == STATE::AFTER_SET;
  // The window is told at each change, so its choice is taken back whenever the slot leaves
  // AFTER_SET.
  if (ui) ui->USE_CAPYBARA(chosen);
  PopupManager* popups = PopupManager::instance();
  if (m_text) {
    if (state == STATE::BEFROE_SET) m_text->text = popups->GetOutputContext("system_0150");
    if (state == STATE::AFTER_SET) m_text->text = popups->GetOutputContext("system_0151");
    if (state == STATE::DOING) m_text->text = popups->GetOutputContext("system_0149");
    if (state == STATE::REST) m_text->text = AdventurePage::Format_Rest(m_time);
  }
  if (m_addIcon) m_addIcon->SetActive(state == STATE::BEFROE_SET);
  if (m_capybaraIcon) {
    const bool grey = state == STATE::REST || state == STATE::DOING;
    // In the two free states only the opacity differs: full when chosen, 0.6 when not.
    m_capybaraIcon->color = grey ? kGrey : engine::Color{1.0f, 1.0f, 1.0f, chosen ? 1.0f : 0.6f};
  }
  if (m_selectLine) m_selectLine->SetActive(chosen);
  if (state == STATE::BEFROE_SET || state == STATE::AFTER_SET) Empty_Record();
}

void AdventureCapybaraSlot::Update() {
  if (m_state != STATE::REST || m_time <= 0.0f) return;
  m_time -= TimeManager::instance()->DELTA_TIME();
  // The label is rewritten only while time is left, so it never shows zero or a negative rest.
  if (m_time > 0.0f && m_text) m_text->text = AdventurePage::Format_Rest(m_time);
}

void AdventureCapybaraSlot::OnClick() {
  UI_Adventure* ui = Window();
  // While the window reports an adventure, clicks change nothing.
  if (ui && ui->IsAdventure()) return;
  STATE next = m_state;
  if (m_state == STATE::REST) {
    engine::Ref<AdventureCapybaraSlot> self(this);
    // The popup answers later, so next stays REST and ChangeState below only applies the same
    // state again; the rest ends in CapybaraSet.
    PopupManager::instance()->Initiate_SimplePopup(
        "simplepopup8", [self] { if (self) self->Show_AD(); }, nullptr, ResourceManager::ATLAS::Icon, "", 0, "");
  } else if (m_state == STATE::AFTER_SET) {
    next = STATE::BEFROE_SET;
  } else if (m_state == STATE::BEFROE_SET) {
    next = STATE::AFTER_SET;
  }
  ChangeState(next);
}

void AdventureCapybaraSlot::Show_AD() {
  engine::Ref<AdventureCapybaraSlot> self(this);
  // CapybaraSet runs only from the first callback, so until that is called the rest and its record
  // stay as they are.
  MoPubManager::Instance()->Show_Reward_Ad([self] { if (self) self->CapybaraSet(); }, nullptr, "", "");
}

void AdventureCapybaraSlot::CapybaraSet() {
  Empty_Record();
  // With no time left, Update has nothing more to count, and the slot goes straight to chosen
  // without a further tap.
  m_time = 0.0f;
  ChangeState(STATE::AFTER_SET);
  engine::Log::Info("AdventureCapybaraSlot: ADCheck AD_Reset_Capybara");
}

}  // namespace game
