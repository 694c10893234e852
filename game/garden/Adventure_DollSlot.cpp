/*
 * Runs one doll seat of the adventure window, from choosing a doll to sending it away and taking
 * it back. A tap gathers the shelf dolls not yet seated and opens the shared picker, whose choice
 * comes back through Select_Doll into Init. Init draws the doll and passes the resulting key to
 * Set_Code, which keeps m_code and the window's own seat field the same. Remove_Doll and
 * Return_Doll work on the saved records through AdventureRecord when an adventure starts and when
 * it is collected.
 */
#include "game/garden/Adventure_DollSlot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/doll/Area_Doll.h"
#include "game/garden/AdventureRecord.h"
#include "game/garden/UI_Adventure.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/Item_UI_Doll.h"
#include "game/widgets/SelectScroll_ItemDoll.h"

namespace game {

namespace {

using engine::GameObject;
using engine::UiBuilder;

std::string Word(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// A record alone is not enough: its first part code must exist and be non-zero, otherwise the key
// counts as empty.
bool HoldsDoll(const std::string& key) {
  if (key.empty()) return false;
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
  return doll && !doll->m_iPartsCodes.empty() && doll->m_iPartsCodes[0] != 0;
}

}  // namespace

Adventure_DollSlot* Adventure_DollSlot::Layout(GameObject* parent, const std::string& name, int seat,
                                               SelectScroll_ItemDoll* picker) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", {420.0f, 260.0f});
  GameObject* go = button->gameObject();
  auto* slot = go->AddComponent<Adventure_DollSlot>();
  slot->m_seat = seat;
  slot->m_scroll_doll = picker;
  // The doll stands on the left half, its name and hit points on the right.
  slot->m_label = go->GetComponentInChildren<engine::Text>(true);
  if (slot->m_label) {
    engine::RectTransform* rt = UiBuilder::RectOf(slot->m_label.get());
    rt->setSizeDelta({220.0f, 240.0f});
    UiBuilder::Place(rt, {0.5f, 0.5f}, {90.0f, 0.0f});
    slot->m_label->fontSize = 34;
  }
  Item_UI_Doll* doll = Item_UI_Doll::Layout(go, "Doll", {200.0f, 220.0f});
  UiBuilder::Place(UiBuilder::RectOf(doll), {0.5f, 0.5f}, {-100.0f, 0.0f});
  // The seated doll stands on a drawn card and well rather than on plain boxes.
  if (engine::Transform* card = doll->transform()->Find("Sprite")) {
    // Only an image without a sprite is dressed, so a picture the doll widget already has is kept.
    if (auto* image = card->gameObject()->GetComponent<engine::Image>(); image && !image->sprite) FramePicture::Dress(image, "panel_card");
  }
  if (engine::Transform* well = doll->transform()->Find("DollSpine")) {
    if (auto* image = well->gameObject()->GetComponent<engine::Image>(); image && !image->sprite) FramePicture::Dress(image, "slot_well", image->color);
  }
  // The doll is a picture on the slot: taps go to the slot itself.
  for (engine::Graphic* g : doll->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  // The doll widget's own button is switched off so that the slot's button remains the one that
  // answers a tap.
  if (auto* own = doll->GetComponent<engine::Button>()) own->setEnabled(false);
  doll->gameObject()->SetActive(false);
  slot->m_doll = doll;
  engine::Image* line = UiBuilder::CreateImage(go, "SelectLine", engine::Color{0.96f, 0.62f, 0.25f, 1.0f}, {420.0f, 10.0f});
  FramePicture::Dress(line, "line_soft", line->color);
  UiBuilder::Place(UiBuilder::RectOf(line), {0.5f, 0.0f}, {0.0f, 5.0f});
  line->raycastTarget = false;
  line->gameObject()->SetActive(false);
  slot->m_selectLine = line->gameObject();
  engine::Text* reset = UiBuilder::CreateText(go, "ResetIcon", "×", 40, engine::TextAnchor::MiddleCenter, {60.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(reset), {1.0f, 1.0f}, {-30.0f, -30.0f});
  reset->raycastTarget = false;
  reset->gameObject()->SetActive(false);
  slot->m_resetIcon = reset->gameObject();
  // The listener holds a Ref rather than this raw pointer and tests it, so a click arriving after
  // the slot is gone does nothing.
  engine::Ref<Adventure_DollSlot> self(slot);
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
  return slot;
}

UI_Adventure* Adventure_DollSlot::Window() {
  // Looked up on first use and then kept. The search includes inactive parents, so it also works
  // while the window is hidden.
  if (!m_ui) m_ui = GetComponentInParent<UI_Adventure>(true);
  return m_ui.get();
}

void Adventure_DollSlot::OnClick() {
  UI_Adventure* ui = Window();
  // While an adventure runs the seat shows the doll that is away, so it cannot be changed.
  if (!ui || ui->IsAdventure()) return;
  if (!ui->CanGo(ui->CURRENT_CODE())) return;
  auto* workshop =
      dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
  // If the doll area is missing or of another type, the shelf counts as empty and the tap ends in
  // the toast below.
  std::vector<std::string> shelf = workshop ? workshop->Get_SpecialDollKey_inShelf() : std::vector<std::string>();
  // Both seats' keys are taken out, so one doll cannot be picked for the two seats at once.
  std::vector<std::string> keys = Get_UseKeys(shelf, ui->Get_UseKeys());
  keys.erase(std::remove_if(keys.begin(), keys.end(), [](const std::string& k) { return !HoldsDoll(k); }), keys.end());
  if (keys.empty() || !m_scroll_doll) {
    PopupManager::instance()->Initiate_ToastPopup("system_0152");
    return;
  }
  engine::Ref<Adventure_DollSlot> self(this);
  m_scroll_doll->Initialize({}, keys, [self](const std::string& key) {
    if (self) self->Select_Doll(key);
  });
  m_scroll_doll->MoveDirectIndex(0);
  m_scroll_doll->SetText();
}

void Adventure_DollSlot::Select_Doll(const std::string& key) {
  UI_Adventure* ui = Window();
  // An empty key means the picker closed without a choice; returning here leaves the seated doll
  // as it was.
  if (key.empty() || !ui || !ui->CanGoDoll(key)) return;
  Init(key);
  Close_Scroll();
}

void Adventure_DollSlot::Init(const std::string& key) {
  // Setting the key already held skips the redraw. This also covers an empty key on an empty slot.
  if (key == m_code) return;
  UI_Adventure* ui = Window();
  if (m_resetIcon) m_resetIcon->SetActive(ui && !ui->IsAdventure());
  bool shown = false;
  if (m_doll) {
    // The doll object is switched on before it is filled, and switched off again below if the key
    // turns out to hold no doll.
    m_doll->gameObject()->SetActive(true);
    shown = m_doll->Initialize_specialDoll(key, nullptr, false) && HoldsDoll(key);
  }
  // A key that could not be drawn is stored as empty, so neither this slot nor the window keeps a
  // seat for a doll that is not visible.
  Set_Code(shown ? key : std::string());
  if (m_selectLine) m_selectLine->SetActive(shown);
  if (!shown && m_doll) m_doll->gameObject()->SetActive(false);
  Draw_Label();
  // Called after Set_Code, so the window judges its buttons by the new seat.
  if (ui) ui->ChangeButtonState();
}

void Adventure_DollSlot::Close_Scroll() {
  if (m_scroll_doll && m_scroll_doll->gameObject()->activeSelf()) m_scroll_doll->Disable_Scroll();
}

void Adventure_DollSlot::TurnOff_Reset() {
  if (m_resetIcon) m_resetIcon->SetActive(false);
}

void Adventure_DollSlot::UnSelected() {
  // Clears the look of an empty seat only; a seat with a doll keeps its picture and line.
  if (!m_code.empty()) return;
  if (m_doll) m_doll->gameObject()->SetActive(false);
  if (m_selectLine) m_selectLine->SetActive(false);
}

void Adventure_DollSlot::Reset_Slot() {
  // While the picker is open the seat is left alone, since a choice may still arrive for it.
  if (m_scroll_doll && m_scroll_doll->gameObject()->activeSelf()) return;
  Set_Code("");
  if (m_selectLine) m_selectLine->SetActive(false);
  if (m_doll) {
    m_doll->Reset_UI();
    m_doll->gameObject()->SetActive(false);
  }
  Draw_Label();
}

void Adventure_DollSlot::Remove_Doll(const std::string& awayKey) {
  // The slot takes the away key only if the record really left the shelf; on failure it keeps
  // naming the shelf doll.
  if (AdventureRecord::Leave_Shelf(m_code, awayKey)) Set_Code(awayKey);
}

void Adventure_DollSlot::Return_Doll(const std::string& shelfKey, int amount, bool& needRepair) {
  std::optional<int> hp = AdventureRecord::Return_Doll(m_code, shelfKey, amount);
  // needRepair is written only when hit points came back, so the caller must give it a starting
  // value. 24 asks for repair, 25 does not. m_code is not changed here and holds the away key
  // until Init or Reset_Slot replaces it.
  if (hp) needRepair = *hp < 25;
}

std::vector<std::string> Adventure_DollSlot::Get_UseKeys(const std::vector<std::string>& keys,
                                                         const std::vector<std::string>& inUse) {
  std::vector<std::string> left;
  // Keys "a", "b", "c" with "b" in use leave "a", "c".
  for (const std::string& key : keys) {
    if (std::find(inUse.begin(), inUse.end(), key) == inUse.end()) left.push_back(key);
  }
  return left;
}

void Adventure_DollSlot::Set_Code(const std::string& key) {
  m_code = key;
  // Seat 0 writes the window's m_seat1 and any other value m_seat2. The window's list of used keys
  // and its buttons can only follow the slots if changes of m_code come through here.
  if (UI_Adventure* ui = Window()) (m_seat == 0 ? ui->m_seat1 : ui->m_seat2) = key;
}

void Adventure_DollSlot::Draw_Label() {
  if (!m_label) return;
  UI_Adventure* ui = Window();
  std::shared_ptr<SaveManager::SaveDollInfo> doll =
      m_code.empty() ? nullptr : SaveManager::instance()->Get_SaveDollInfo(m_code);
  // Beside a doll the label takes the right half; alone, the whole slot.
  const bool alone = !doll || !HoldsDoll(m_code);
  engine::RectTransform* rt = UiBuilder::RectOf(m_label.get());
  rt->setSizeDelta({alone ? 400.0f : 220.0f, 240.0f});
  UiBuilder::Place(rt, {0.5f, 0.5f}, {alone ? 0.0f : 90.0f, 0.0f});
  if (alone) {
    m_label->text = Word(ui && ui->IsAdventure() ? "adventure_ui_seat_away" : "adventure_ui_seat");
    return;
  }
  const std::string name = doll->m_strDollName.empty() ? Word("adventure_ui_doll") : doll->m_strDollName;
  m_label->text = name + "\n" + TextFormat::Format(Word("adventure_ui_hp"), {doll->m_hp});
}

}  // namespace game
