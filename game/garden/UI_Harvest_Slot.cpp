/*
 * Draws one pot place or tray on the harvest screen and turns its taps into picker openings,
 * discards and revivals. Layout builds the parts and wires them through Awake; Set_Harvest_Slot
 * then binds the slot and moves the view over it. From there the setters switch parts on and off,
 * while Update copies the slot's remaining time into the bubble. Taps go the other way, through
 * the slot to its area and screen, so an unbound view ignores them. Discarding and reviving pass
 * through popups whose buttons call back into the view.
 */
#include "game/garden/UI_Harvest_Slot.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/garden/Harvest_Slot.h"
#include "game/garden/Harvest_Slot_Plant.h"
#include "game/garden/UI_Harvest.h"
#include "game/garden/UI_Harvest_Section.h"
#include "game/garden/UI_IconWant_Harvest.h"
#include "game/hall/GettingEffect.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"

namespace game {

using engine::UiBuilder;
using ATLAS = ResourceManager::ATLAS;

namespace {

// The world is drawn at 100 screen units a world unit, the garden's centre at the screen's centre.
constexpr float kUnitsPerWorldUnit = 100.0f;

engine::SpritePtr Sprite(ATLAS atlas, const char* name) { return ResourceManager::instance()->Get_Sprite(atlas, name); }

// Offsets count from the parent's centre, in screen units.
void At(engine::Component* widget, engine::Vector2 offset) {
  UiBuilder::Place(UiBuilder::RectOf(widget), {0.5f, 0.5f}, offset);
}

// Both overloads accept null, so callers can pass a part the view lacks without testing it.
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// A picture button; its picture's own mark ("+", "x") shows when it has one.
engine::Button* IconButton(engine::GameObject* parent, const char* name, ATLAS atlas, const char* sprite,
                           engine::Vector2 size) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", size);
  if (auto* image = button->GetComponent<engine::Image>()) image->sprite = Sprite(atlas, sprite);
  // No words on it: the empty label would hide the picture's mark.
  if (auto* label = button->GetComponentInChildren<engine::Text>(true)) label->gameObject()->SetActive(false);
  return button;
}

// The harvest achievements of emptying, highest first.
struct DiscardStep {
  int count;
  AchieveController::ACHICVE achieve;
};
// The order matters little to the result, since Achivement tests every row and does not stop at
// the first match.
constexpr DiscardStep kDiscardSteps[] = {{50, AchieveController::ACHICVE::DEAD_POT3},
                                         {20, AchieveController::ACHICVE::DEAD_POT2},
                                         {10, AchieveController::ACHICVE::DEAD_POT1}};

}  // namespace

// Expects a view just added to its object. Pictures that are mere decoration have raycastTarget
// off so that they don't catch taps meant for the buttons.
void UI_Harvest_Slot::Layout(UI_Harvest_Slot* view, float bubbleY) {
  // The bubble stands over the pot or tray; a resting pot's countdown sits where the add button is.
  const engine::Vector2 bubbleAt{0.0f, bubbleY};
  engine::GameObject* go = view->gameObject();
  UiBuilder::RectOf(go)->setSizeDelta({240.0f, 300.0f});
  engine::Image* container = UiBuilder::CreateImage(go, "Container", Sprite(ATLAS::Harvest, "slot_empty"), {210.0f, 250.0f});
  container->raycastTarget = false;
  container->showLabel = false;
  view->m_container = container->gameObject();
  engine::GameObject* selectPos = UiBuilder::CreateRect(go, "SelectPos", {10.0f, 10.0f})->gameObject();
  view->m_objSelectPos = selectPos;
  engine::Image* gliter = UiBuilder::CreateImage(go, "Gliter", Sprite(ATLAS::Harvest, "gliter"), {230.0f, 230.0f});
  gliter->raycastTarget = false;
  gliter->showLabel = false;
  At(gliter, {0.0f, 30.0f});
  view->m_gliter = gliter->gameObject();
  view->m_btnAdd = IconButton(go, "BtnAdd", ATLAS::Icon, "icon_add", {110.0f, 110.0f});
  view->m_btnReset = IconButton(go, "BtnReset", ATLAS::Icon, "icon_reset", {70.0f, 70.0f});
  At(view->m_btnReset.get(), {95.0f, -105.0f});

  // The bubble: its picture, a radial timer and the time text; its home and add-icon places.
  engine::Button* bubble = IconButton(go, "IconWant", ATLAS::Harvest, "want_bubble", {130.0f, 130.0f});
  At(bubble, bubbleAt);
  auto* want = bubble->gameObject()->AddComponent<UI_IconWant_Harvest>();
  engine::Image* timer = UiBuilder::CreateImage(bubble->gameObject(), "Timer", Sprite(ATLAS::Harvest, "want_timer"), {118.0f, 118.0f});
  // Refresh_Timer drives this picture through fillAmount, which needs the Filled type.
  timer->type = engine::Image::Type::Filled;
  timer->raycastTarget = false;
  timer->showLabel = false;
  engine::Image* icon = UiBuilder::CreateImage(bubble->gameObject(), "Icon", Sprite(ATLAS::Harvest, "want_water"), {100.0f, 100.0f});
  icon->raycastTarget = false;
  icon->preserveAspect = true;
  icon->showLabel = false;
  engine::Text* text = UiBuilder::CreateText(bubble->gameObject(), "Time", "", 30, engine::TextAnchor::MiddleCenter, {130.0f, 50.0f});
  text->raycastTarget = false;
  text->color = engine::Color{0.25f, 0.3f, 0.22f, 1.0f};
  want->m_imgIcon = icon;
  want->m_imgTimer = timer;
  want->m_textTime = text;
  engine::GameObject* home = UiBuilder::CreateRect(go, "WantHome", {10.0f, 10.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(home), {0.5f, 0.5f}, bubbleAt);
  want->OriginPos = home;
  // The same point serves the picker and the bubble's add-icon place, so moving SelectPos moves
  // both.
  want->AddIconPos = selectPos;
  view->m_iconWant = want;
  bubble->gameObject()->SetActive(false);
  view->m_btnReset->gameObject()->SetActive(false);
  view->m_gliter->SetActive(false);
  view->m_getEffect = GettingEffect::Attach(go);
  // Must come last: the listeners go onto the buttons made above, and the select position is read
  // from the object made above.
  view->Awake();
}

// Covers the view's own parts as well as its section and slot; a new reference member needs its
// line here too, or a clone's copy of it goes unmapped.
void UI_Harvest_Slot::RemapReferences(const engine::CloneMap& map) {
  m_iconWant = map.Map(m_iconWant.get());
  m_btnAdd = map.Map(m_btnAdd.get());
  m_btnReset = map.Map(m_btnReset.get());
  m_objSelectPos = map.Map(m_objSelectPos.get());
  m_gliter = map.Map(m_gliter.get());
  m_getEffect = map.Map(m_getEffect.get());
  m_container = map.Map(m_container.get());
  m_section = map.Map(m_section.get());
  m_slot = map.Map(m_slot.get());
}

void UI_Harvest_Slot::Awake() {
  // A view being built has no parts yet; its layout wires it once they are there.
  if (m_isWired || (!m_btnAdd && !m_btnReset && !m_iconWant)) return;
  m_isWired = true;
  // The handlers hold a Ref and test it at the tap, so a tap arriving after the view is gone does
  // nothing.
  engine::Ref<UI_Harvest_Slot> self(this);
  if (m_btnAdd) m_btnAdd->onClick.AddListener([self] { if (self) self->AddBtn_Click(); });
  // The subclass's discard handler, through the virtual call.
  if (m_btnReset) m_btnReset->onClick.AddListener([self] { if (self) self->OnResetClick(); });
  // A missing select position is logged and leaves m_vSelectPos as it was; the buttons are already
  // wired by then and go on working.
  try {
    if (!m_objSelectPos) throw std::runtime_error("the view has no select position");
    m_vSelectPos = m_objSelectPos->transform()->position();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Awake Error : ") + e.what());
  }
}

void UI_Harvest_Slot::OnEnable() { Refresh(); }

void UI_Harvest_Slot::Refresh() {
  if (!m_slot) return;
  // The frame clock stood still while the screen was away; the end time did not.
  const float left = m_slot->Level() == Harvest_Slot::LEVEL::NONE ? -1.0f : m_slot->Get_LastTime();
  if (m_iconWant) m_iconWant->Refresh(left);
  Refresh_Timer();
}

void UI_Harvest_Slot::Update() { Refresh_Timer(); }

// Brings the bubble's ring and text in line with the time left. It runs on each Update and
// directly after the setters, so a new bubble doesn't show old values until the next frame. A
// hidden bubble is left alone.
void UI_Harvest_Slot::Refresh_Timer() {
  UI_IconWant* want = m_iconWant.get();
  if (!want || !want->gameObject()->activeSelf()) return;
  // While the timer runs, the slot's time replaces the bubble's own; otherwise the value last
  // given to the bubble stands.
  if (m_slot && want->m_isTimerActive) want->m_fLastTime = m_slot->LAST_TIME();
  const float left = want->m_fLastTime;
  if (want->m_imgTimer && want->m_fFullTime > 0.0f) {
    // The ring fills as time passes: 150 left of 600 gives (600 - 150) / 600 = 0.75. The clamp
    // holds it at full once the time is negative, and the test above avoids dividing by a zero
    // full time.
    want->m_imgTimer->fillAmount = std::clamp((want->m_fFullTime - left) / want->m_fFullTime, 0.0f, 1.0f);
  }
  if (want->m_textTime) want->m_textTime->text = left > 0.0f ? Harvest_Slot_Plant::TimerText(left) : "";
  // At exactly zero the text is already empty, but the timer is switched off only below zero.
  if (left < 0.0f && want->m_isTimerActive) want->isTimerOn(false);
}

Area_Harvest::Mode UI_Harvest_Slot::Get_Mode() const { return m_slot ? m_slot->Get_Mode() : Area_Harvest::Mode::NONE; }

std::string UI_Harvest_Slot::Get_PotSize() const {
  // The cast yields null for an unbound view or a slot that isn't a plant slot, and the size is
  // then empty.
  auto* plant = dynamic_cast<Harvest_Slot_Plant*>(m_slot.get());
  return plant ? plant->Get_PotSize() : "";
}

// Binds the view to a slot, or unbinds it with null, which leaves it standing where it was.
void UI_Harvest_Slot::Set_Harvest_Slot(Harvest_Slot* slot) {
  m_slot = slot;
  if (!slot) return;
  // Over the slot: its place on its shelf plus the shelf's place in the garden.
  engine::Vector3 at = slot->transform()->localPosition();
  if (engine::Transform* shelf = slot->transform()->parent()) at = at + shelf->localPosition();
  // A slot at (1.5, -2) on a shelf at (0, 1) adds up to (1.5, -1), so the view goes to (150, -100)
  // from the screen's centre.
  UiBuilder::Place(UiBuilder::RectOf(this), {0.5f, 0.5f}, {at.x * kUnitsPerWorldUnit, at.y * kUnitsPerWorldUnit});
  // The view has just moved, so the position read in Awake no longer holds.
  if (m_objSelectPos) m_vSelectPos = m_objSelectPos->transform()->position();
}

void UI_Harvest_Slot::Set_IconWant(const std::string& icon, float fullTime, float lastTime, ATLAS atlas, bool timer) {
  if (!m_iconWant) return;
  m_iconWant->Initialize(icon, fullTime, lastTime, atlas, timer);
  Refresh_Timer();
}

void UI_Harvest_Slot::Set_IconWant(float fullTime, float lastTime, bool timer) {
  if (!m_iconWant) return;
  m_iconWant->Initialize(fullTime, lastTime, timer);
  Refresh_Timer();
}

// Hides the bubble without clearing its times; Refresh_Timer passes over it until it is shown
// again.
void UI_Harvest_Slot::End_IconWant() { Show(m_iconWant.get(), false); }

void UI_Harvest_Slot::Gliter_Set(bool on) { Show(m_gliter.get(), on); }

void UI_Harvest_Slot::Reset_Set(bool on) { Show(m_btnReset.get(), on); }

void UI_Harvest_Slot::Container_Set(bool on) { Show(m_container.get(), on); }

void UI_Harvest_Slot::AddBtn_Set(bool on) { Show(m_btnAdd.get(), on); }

void UI_Harvest_Slot::Rest_Set(float fullTime, float lastTime, bool timer) {
  if (!m_iconWant) return;
  m_iconWant->Rest_Set(fullTime, lastTime, timer);
  Refresh_Timer();
}

void UI_Harvest_Slot::Rest_Restore() {
  if (m_iconWant) m_iconWant->Rest_Restore();
}

// Off remembers what was showing and hides it; on brings back just that, so a planted slot doesn't
// gain an add button when the picker closes. Two offs in a row would remember the hidden state and
// lose the first one, so calls must come in pairs, as the section's Select_Start and Select_End
// make them.
void UI_Harvest_Slot::Set_AddBtn_On(bool on) {
  if (!on) {
    m_bContainerEnable = m_container && m_container->activeSelf();
    m_bBtnEnable = m_btnAdd && m_btnAdd->gameObject()->activeSelf();
    Show(m_container.get(), false);
    Show(m_btnAdd.get(), false);
    return;
  }
  Show(m_container.get(), m_bContainerEnable);
  Show(m_btnAdd.get(), m_bBtnEnable);
}

// Puts the view back to an unfilled place: container and add button on, everything belonging to a
// filled one off. It changes the view alone; the slot itself is emptied through the area.
void UI_Harvest_Slot::Set_Empty() {
  Show(m_container.get(), true);
  Show(m_btnAdd.get(), true);
  Show(m_iconWant.get(), false);
  Show(m_btnReset.get(), false);
  Show(m_gliter.get(), false);
  Rest_Restore();
}

// Takes away just the two parts of an empty place; bubble, discard button and glitter have their
// own setters.
void UI_Harvest_Slot::Set_Full() {
  Show(m_container.get(), false);
  Show(m_btnAdd.get(), false);
}

// Hands the bubble its slot before the callback, and the callback is moved, not copied.
void UI_Harvest_Slot::Set_WantIcon_ClickEvent(Harvest_Slot* slot, Func callback) {
  if (!m_iconWant) return;
  m_iconWant->Set_HarvestSlot(slot);
  m_iconWant->Set_ClickEffect(std::move(callback));
}

// Goes into the same click effect as Set_WantIcon_ClickEvent, but leaves the bubble's slot as it
// was set.
void UI_Harvest_Slot::Set_WantIcon_EndEvent(Func callback) {
  if (m_iconWant) m_iconWant->Set_ClickEffect(std::move(callback));
}

void UI_Harvest_Slot::AddBtn_Click() {
  Area_Harvest* area = m_slot ? m_slot->Harvest() : nullptr;
  UI_Harvest* screen = area ? area->m_uiHarvest.get() : nullptr;
  // Leaves before the section hides anything: with no screen there is no picker whose closing
  // would bring the other buttons back.
  if (!screen) return;
  if (m_section) m_section->Select_Start(m_iIndex);
  screen->Open_Picker(m_iIndex, Get_Mode());
}

// Wraps a method as a popup callback. The popup may outlast the view, so the Ref is tested when
// the button is pressed.
UI_Harvest_Slot::Func UI_Harvest_Slot::Call(void (UI_Harvest_Slot::*method)()) {
  engine::Ref<UI_Harvest_Slot> self(this);
  return [self, method] { if (self) (self.get()->*method)(); };
}

// The shared form of this view's popups: no picture and a count of 0, with the content text as the
// part that varies besides code and callbacks.
void UI_Harvest_Slot::Popup(const char* code, Func left, Func right, const std::string& content) {
  PopupManager::instance()->Initiate_SimplePopup(code, std::move(left), std::move(right), ATLAS::Icon, "", 0, content);
}

void UI_Harvest_Slot::OnResetClick() {
  Area_Harvest* area = m_slot ? m_slot->Harvest() : nullptr;
  if (!area) return;
  // The condition comes from the area by index, while the mode comes from the bound slot, so
  // m_iIndex must match that slot's place.
  const auto c = static_cast<Harvest_Slot::CONDITION>(area->Get_Slot_Condition(m_iIndex));
  const Area_Harvest::Mode m = Get_Mode();
  // Death is settled before the mode: a dead pot offers discarding on the left and the way to
  // revival on the right, whatever stage it had reached.
  if (c == Harvest_Slot::CONDITION::DEAD) {
    // A dead tray's view offers its own heal.
    if (m != Area_Harvest::Mode::Dry) Popup("simplepopup2", Call(&UI_Harvest_Slot::Reset_Item), Call(&UI_Harvest_Slot::Is_RewordRevive), "");
    return;
  }
  switch (m) {
    case Area_Harvest::Mode::Dirt:
      Popup("simplepopup4", Call(&UI_Harvest_Slot::Reset_Item), nullptr, PopupManager::instance()->GetOutputContext("garden_dirt"));
      break;
    case Area_Harvest::Mode::Plant:
      // A plant in NORMAL condition gets a different question from one in another living
      // condition.
      Popup(c == Harvest_Slot::CONDITION::NORMAL ? "simplepopup5" : "simplepopup16", Call(&UI_Harvest_Slot::Reset_Item), nullptr, "");
      break;
    case Area_Harvest::Mode::Dry: {
      // The code is reached through a pointer, so both null and a code of 0 or less mean no item,
      // and the popup then carries an empty name.
      ItemManager::ItemInfo* item = m_slot->ITEM_CODE() && *m_slot->ITEM_CODE() > 0
                                        ? ItemManager::instance()->Get_ItemInfo(*m_slot->ITEM_CODE())
                                        : nullptr;
      Popup("simplepopup22", Call(&UI_Harvest_Slot::Reset_Item), nullptr, item ? item->m_strKorName : "");
      break;
    }
    // Neither mode opens a popup, so the tap has no effect.
    case Area_Harvest::Mode::Pot:
    case Area_Harvest::Mode::NONE:
      break;
  }
}

// Carries out the discard once a popup has confirmed it. The condition is read afresh, as it may
// have changed while the popup was open.
void UI_Harvest_Slot::Reset_Item() {
  Area_Harvest* area = m_slot ? m_slot->Harvest() : nullptr;
  if (!area) return;
  QuestManager* quests = QuestManager::instance();
  const bool dead = static_cast<Harvest_Slot::CONDITION>(area->Get_Slot_Condition(m_iIndex)) == Harvest_Slot::CONDITION::DEAD;
  for (const char* heal : {"MQuest_0010", "MQuest_0018"}) {
    // With MQuest_0010 current and not yet clear, a dead slot gets the toast and nothing else
    // happens; a living slot can still be discarded.
    if (dead && quests->IsCurrentQuest(heal) && !quests->IsQuestClear(heal)) {
      // The open quest asks for this very slot to be healed.
      PopupManager::instance()->Initiate_ToastPopup("toast_0195");
      return;
    }
  }
  // Achievements go by the count as it stands before the area's reset, the quest check comes after
  // it, and the view is emptied last.
  Achivement();
  area->Reset_Item(m_iIndex);
  quests->Check_ClearQuest("NQuest_0004");
  Set_Empty();
}

void UI_Harvest_Slot::Achivement() {
  ServerManager* server = ServerManager::instance();
  const int count = server->Get_AchiveCount("ResetPot");
  for (const DiscardStep& step : kDiscardSteps) {
    // There is no break, so a count of 20 reports DEAD_POT2 and DEAD_POT1 but not DEAD_POT3. Steps
    // already reached are reported again on later discards.
    if (count >= step.count) server->Acheive(step.achieve);
  }
}

// The second popup on the way to a revival: the left button still discards, and the right one goes
// on to Revive.
void UI_Harvest_Slot::Is_RewordRevive() { Popup("simplepopup3", Call(&UI_Harvest_Slot::Reset_Item), Call(&UI_Harvest_Slot::Revive), ""); }

void UI_Harvest_Slot::Revive() {
  engine::Log::Info("Revive!!!");
  // The revive button heals as the slot's own heal button does.
  if (m_slot) m_slot->OnClick_HealAD();
}

}  // namespace game
