/*
 * Lists saved dolls or item codes for repair and reports one choice per opening. Either Initialize
 * clears m_chosen and fills the row; a centre tap sets the flag, reports through m_func_doll or
 * m_func and hides the picker. OnHide reports a centred item only while the flag is clear, then
 * runs m_endFunc last.
 */
#include "game/widgets/SelectScroll_DollFix.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/SaveManager.h"
#include "game/widgets/Item_UI_Doll.h"

namespace game {

using engine::GameObject;

SelectScroll_DollFix* SelectScroll_DollFix::Layout(GameObject* parent, const std::string& name) {
  GameObject* holder = GameObject::Create(name + "Template", parent, true);
  Item_UI_Doll* slot = Item_UI_Doll::Layout(holder, "Doll");
  auto* picker = SelectScroll::LayoutAs<SelectScroll_DollFix>(parent, name, slot->gameObject());
  // The picker must own its template by now, since Initialize keeps instantiating m_itemObject
  // after the holder is gone.
  GameObject::Destroy(holder);
  return picker;
}

void SelectScroll_DollFix::Initialize(const std::vector<std::string>& keys, const std::vector<int>& codes) {
  DestroySlots();
  m_chosen = false;
  gameObject()->SetActive(true);
  m_currentIndex = 0;
  if (!m_itemObject || !m_root) return;
  auto make = [this]() {
    GameObject* go = GameObject::Instantiate(m_itemObject.get(), m_root->transform());
    go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    return go;
  };
  SaveManager* save = SaveManager::instance();
  for (const std::string& key : keys) {
    if (!save->Get_SaveDollInfo(key)) continue;
    GameObject* go = make();
    if (auto* doll = go->GetComponent<Item_UI_Doll>()) doll->Initialize_specialDoll_forRepair(key, this);
    go->SetActive(true);
    // Doll slots come first and item slots follow: two saved keys and three codes fill slots 0 to
    // 1 and 2 to 4.
    m_itemObjectList.emplace_back(go);
  }
  for (int code : codes) {
    GameObject* go = make();
    if (auto* doll = go->GetComponent<Item_UI_Doll>()) doll->Initialize_forRepair(code, this);
    go->SetActive(true);
    m_itemObjectList.emplace_back(go);
  }
  m_isButtonClick = false;
}

void SelectScroll_DollFix::Initialize(const std::vector<int>& codes, Func _func, DollBodyType /*_type*/,
                                      int _itemCode) {
  m_chosen = false;
  SelectScroll::Initialize(codes, std::move(_func), false);
  // The table is normally rebuilt once a frame; without this call m_pos could still match the
  // previous slot count when it is read below.
  RebuildSnapTable();
  auto it = std::find(codes.begin(), codes.end(), _itemCode);
  // With codes 11, 12, 13 and _itemCode 12 the index is 1, and the scrollbar jumps to m_pos[1]; an
  // unlisted code gives index 0.
  int index = it == codes.end() ? 0 : static_cast<int>(it - codes.begin());
  m_currentIndex = index;
  if (m_scrollbar && index < static_cast<int>(m_pos.size())) m_scrollbar->setValue(m_pos[static_cast<size_t>(index)]);
}

void SelectScroll_DollFix::Set_Index(const std::string& key) {
  if (key.empty()) return;
  for (size_t i = 0; i < m_itemObjectList.size(); ++i) {
    auto* doll = m_itemObjectList[i] ? m_itemObjectList[i]->GetComponent<Item_UI_Doll>() : nullptr;
    if (doll && doll->CODE() == key) {
      ChangeCenter(static_cast<int>(i));
      return;
    }
  }
}

void SelectScroll_DollFix::Func_MouseUp() {
  if (!CurrentSlot()) return;
  const std::string key = GetSelectDollCode();
  // Set before hiding, or OnHide would report a tapped item a second time.
  m_chosen = true;
  if (!key.empty()) {
    if (m_func_doll) m_func_doll(key);
  } else if (m_func) {
    m_func(GetSelectItemCode());
  }
  gameObject()->SetActive(false);
}

void SelectScroll_DollFix::OnClick_Empty() { gameObject()->SetActive(false); }

void SelectScroll_DollFix::OnHide() {
  // Closed without a tap: a Repair item in the centre counts as the choice; a centred doll does not.
  if (!m_chosen && CurrentSlot() && GetSelectDollCode().empty() && m_func) {
    const int code = GetSelectItemCode();
    // Only a positive code counts as a choice here, while a tap passes on whatever code the slot
    // gives.
    if (code > 0) m_func(code);
  }
  // Marks the opening as settled, so another hide without a new Initialize reports no item again.
  m_chosen = true;
  SelectScroll::OnHide();
  if (m_endFunc) m_endFunc();
}

}  // namespace game
