/*
 * Links the recipe slots of the thread panel with the thread picker. Init_Scroll makes the tapped
 * slot the current one and opens the picker for it, and the calls about the current button then
 * act on that slot. Slots are told apart by the names of their objects, which decide both the code
 * they are bound to and the catalogue sub-category they list. The last chosen thread is remembered
 * across openings, except for changes reported while the picker is being set up.
 */
#include "game/doll/UI_Doll_ThreatChoose.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/doll/Button_Threat.h"
#include "game/doll/DollMakePicker.h"
#include "game/doll/UI_DollMake.h"

namespace game {

void UI_Doll_ThreatChoose::RemapReferences(const engine::CloneMap& map) {
  m_slotRoot = map.Map(m_slotRoot.get());
  m_scroll2 = map.Map(m_scroll2.get());
  m_scroll = map.Map(m_scroll.get());
  m_tail = map.Map(m_tail.get());
  m_currentButton = map.Map(m_currentButton.get());
}

UI_DollMake* UI_Doll_ThreatChoose::Screen() const { return GetComponentInParent<UI_DollMake>(true); }

// None when no slot has been chosen, or when the chosen object has no Button_Threat; callers check
// for both through the one null.
Button_Threat* UI_Doll_ThreatChoose::Current() const {
  return m_currentButton ? m_currentButton->GetComponent<Button_Threat>() : nullptr;
}

// Collects only direct children of the slot root, in child order, and skips those without a
// Button_Threat. Without a root the result is empty.
std::vector<Button_Threat*> UI_Doll_ThreatChoose::Slots() const {
  std::vector<Button_Threat*> slots;
  if (!m_slotRoot) return slots;
  engine::Transform* root = m_slotRoot->transform();
  for (int i = 0; i < root->childCount(); ++i) {
    if (auto* slot = root->GetChild(i)->gameObject()->GetComponent<Button_Threat>()) slots.push_back(slot);
  }
  return slots;
}

void UI_Doll_ThreatChoose::Init_Slots(int head, int body, int tail, int leg, int ear) {
  for (Button_Threat* slot : Slots()) {
    // The look is cleared for every slot before the names are compared, so a slot with another
    // name, such as "cotton", ends up emptied and bound to nothing here.
    slot->Change_Icon();
    const std::string& name = slot->gameObject()->name();
    if (name == "head") slot->InitButton(head);
    else if (name == "tail") slot->InitButton(tail);
    else if (name == "leg") slot->InitButton(leg);
    else if (name == "ear") slot->InitButton(ear);
    else if (name == "body") slot->InitButton(body);
  }
}

void UI_Doll_ThreatChoose::Init_Scroll(const std::vector<int>& codes, engine::GameObject* slot, int itemCode,
                                       SelectScroll_Parent::Func func) {
  // Closed until the picker is set up: a Set_PrevItemCode call made in the meantime is ignored, so
  // setting up the list can't overwrite the thread the player last chose.
  m_canReset_Prev = false;
  m_currentButton = slot;
  const std::string name = slot ? slot->name() : std::string();
  if (m_scroll2) {
    auto listed = [&](int code) { return code > 0 && std::find(codes.begin(), codes.end(), code) != codes.end(); };
    // With codes 11, 12 and 13, a slot holding 13 starts on 13. An empty slot starts on 12 if that
    // was chosen last, and on 11 if the last choice isn't in the list. An empty list starts on 0.
    int start = codes.empty() ? 0 : codes.front();
    if (listed(itemCode)) start = itemCode;
    else if (listed(m_prevItemCode)) start = m_prevItemCode;
    // The start code belongs to DollMakePicker, so another kind of scroll is opened without one.
    // It is set before Initialize, which builds the list.
    if (auto* picker = dynamic_cast<DollMakePicker*>(m_scroll2.get())) picker->m_startCode = start;
    m_scroll2->Initialize(codes, std::move(func), ItemManager::SHOP_TYPE::material, "doll", Get_SubCategory(name));
    Set_Category(name);
  }
  m_canReset_Prev = true;
}

void UI_Doll_ThreatChoose::Set_Category(const std::string& slotName) {
  if (!m_scroll2) return;
  // Slots named "cotton" or "thread" get no filter tabs, and tabs left from an earlier slot are
  // removed. Any other name gets the three thread filters.
  if (slotName == "cotton" || slotName == "thread") {
    m_scroll2->Clear_Category();
    return;
  }
  m_scroll2->Category_Initialize("doll", "thread", {"all", "normal", "special"},
                                 {"icon_shop_all", "icon_navi_1", "icon_spethread"});
}

std::string UI_Doll_ThreatChoose::Get_SubCategory(const std::string& slotName) {
  // Every name but "cotton" maps to "thread", the empty name of a missing slot included.
  return slotName == "cotton" ? "cotton" : "thread";
}

std::string UI_Doll_ThreatChoose::Get_CurrentButtonName() const {
  return m_currentButton ? m_currentButton->name() : std::string();
}

std::string UI_Doll_ThreatChoose::Get_CurrentButtonCategory() const {
  Button_Threat* slot = Current();
  return slot ? slot->CategoryName() : std::string();
}

void UI_Doll_ThreatChoose::Change_ButtonState(int code) {
  if (Button_Threat* slot = Current()) slot->Change_ButtonState(code);
}

void UI_Doll_ThreatChoose::Change_Icon() {
  if (Button_Threat* slot = Current()) slot->Change_Icon();
}

void UI_Doll_ThreatChoose::Set_PrevItemCode(int code) {
  if (m_canReset_Prev) m_prevItemCode = code;
}

int UI_Doll_ThreatChoose::Get_UseItemCount(int code) const {
  const UI_DollMake* screen = Screen();
  return screen ? screen->Get_CurrentUseItemCount(code) : 0;
}

void UI_Doll_ThreatChoose::Change_tailPos(float x) {
  if (!m_tail) return;
  // Only x changes; the pointer keeps its height and depth within its parent.
  engine::Vector3 at = m_tail->transform()->localPosition();
  at.x = x;
  m_tail->transform()->setLocalPosition(at);
}

void UI_Doll_ThreatChoose::OnClick_Empty() {
  if (UI_DollMake* screen = Screen()) {
    if (screen->m_dollAddIconRoot) screen->m_dollAddIconRoot->SetActive(true);
    screen->Reset();
  }
  if (m_scroll2) m_scroll2->gameObject()->SetActive(false);
}

}  // namespace game
