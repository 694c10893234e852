/*
 * Lets the player choose a paper pattern for one doll part from a snapping strip. Layout builds
 * the strip with its two slot templates, and Initialize fills it with the patterns, adds the shop
 * slot and scrolls to the wanted pattern. After that the strip's events arrive through the Func_
 * overrides: centring previews a pattern that cannot be chosen or sets the shop caption, and
 * releasing on the current slot applies the preview or goes to the shop, then hides the picker.
 */
#include "game/doll/SelectScroll_Doll.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/core/SoundResource.h"
#include "game/doll/Item_UI_Paper.h"
#include "game/doll/UI_DollMake.h"
#include "game/popup/PopupManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/UI_ScrollAddIcon.h"

namespace game {

using engine::GameObject;

SelectScroll_Doll* SelectScroll_Doll::Layout(GameObject* parent, const std::string& name) {
  GameObject* holder = GameObject::Create(name + "Template", parent, true);
  Item_UI_Paper* slot = Item_UI::LayoutAs<Item_UI_Paper>(holder, "Paper");
  auto* picker = SelectScroll::LayoutAs<SelectScroll_Doll>(parent, name, slot->gameObject());
  UI_ScrollAddIcon* add = UI_ScrollAddIcon::Layout(picker->gameObject(), "AddButton");
  add->gameObject()->SetActive(false);
  picker->m_addButton = add->gameObject();
  // The holder goes last: the slot sits under it, and LayoutAs needs the slot as its template.
  GameObject::Destroy(holder);
  return picker;
}

void SelectScroll_Doll::RemapReferences(const engine::CloneMap& map) {
  SelectScroll::RemapReferences(map);
  // Points a cloned picker at its own add button instead of the one it was copied from; the base
  // remaps its part first.
  m_addButton = map.Map(m_addButton.get());
}

void SelectScroll_Doll::Initialize(const std::vector<int>& codes, Func _func, DollBodyType _type,
                                   int _itemCode) {
  SelectScroll::Initialize(codes, std::move(_func), false);
  m_type = _type;
  if (!TutorialManager::instance()->m_isTuto && m_addButton && m_root) {
    // Added after the pattern slots, so that a position in codes can serve as the slot index
    // below. Tutorials get no shop slot.
    GameObject* go = GameObject::Instantiate(m_addButton.get(), m_root->transform());
    go->transform()->setLocalScale({0.8f, 0.8f, 1.0f});
    go->GetComponent<UI_ScrollAddIcon>()->Init(this, ItemManager::SHOP_TYPE::material, "doll", "paper");
    go->SetActive(true);
    m_itemObjectList.emplace_back(go);
  }
  // The snap table has to take in the added slot before m_pos is read below.
  RebuildSnapTable();
  auto it = std::find(codes.begin(), codes.end(), _itemCode);
  // For codes 11, 12 and 13 an _itemCode of 13 gives index 2, and an unlisted one gives 0.
  int index = it == codes.end() ? 0 : static_cast<int>(it - codes.begin());
  m_currentIndex = index;
  if (m_scrollbar && index < static_cast<int>(m_pos.size())) m_scrollbar->setValue(m_pos[static_cast<size_t>(index)]);
}

ItemManager::ItemInfo* SelectScroll_Doll::Get_DollInfo() const {
  GameObject* slot = CurrentSlot();
  auto* paper = slot ? slot->GetComponent<Item_UI_Paper>() : nullptr;
  return paper ? paper->m_itemInfo : nullptr;
}

UI_DollMake* SelectScroll_Doll::DollMakeParent() const {
  engine::Transform* up = transform()->parent();
  return up ? up->gameObject()->GetComponent<UI_DollMake>() : nullptr;
}

void SelectScroll_Doll::Func_Center(int i) {
  if (i < 0 || i >= SlotCount()) return;
  GameObject* slot = m_root->transform()->GetChild(i)->gameObject();
  if (auto* paper = slot->GetComponent<Item_UI_Paper>()) {
    // Owned patterns are previewed by choosing them; the others only while they are current.
    UI_DollMake* make = DollMakeParent();
    if (!paper->CanSelect() && paper->m_itemInfo && make) make->Change_Doll_Preview(m_type, paper->m_itemInfo->m_strMainSpriteName);
  } else if (slot->GetComponent<UI_ScrollAddIcon>()) {
    if (m_text) m_text->text = PopupManager::instance()->GetOutputContext("system_0407");
  }
}

void SelectScroll_Doll::Func_CenterSound() {
  if (SoundResource* sound = GetComponentInChildren<SoundResource>(true)) sound->Play_SFXSound("sfx_paper", false);
}

void SelectScroll_Doll::Func_MouseUp() {
  GameObject* slot = CurrentSlot();
  if (!slot) return;
  if (auto* paper = slot->GetComponent<Item_UI_Paper>()) {
    UI_DollMake* make = GetComponentInParent<UI_DollMake>(true);
    // Without a doll-making screen above, the tap does nothing and the picker stays open. A slot
    // without item data skips the preview but still ends the choosing.
    if (!make) return;
    if (paper->m_itemInfo) make->Change_Doll_Preview(m_type, paper->m_itemInfo->m_strMainSpriteName);
    OnClick_Empty();
  } else if (auto* add = slot->GetComponent<UI_ScrollAddIcon>()) {
    add->GoToShop();
    gameObject()->SetActive(false);
  }
}

void SelectScroll_Doll::OnClick_Empty() {
  if (UI_DollMake* make = GetComponentInParent<UI_DollMake>(true)) {
    make->Change_ButtonState_ChooseMode();
    make->Check_ThreatOpen();
    make->Reset();
  }
  gameObject()->SetActive(false);
}

}  // namespace game
