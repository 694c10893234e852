/*
 * Fills a snapping strip with doll slots and answers through a single callback. Initialize stores
 * the callback and builds the slots, Set_Index then finds a slot by key, and a centre tap reports
 * that slot's key and hides the picker. Hiding sends the empty text, so the callback has to read
 * that as a close.
 */
#include "game/widgets/SelectScroll_DollAcc.h"

#include "engine/core/GameObject.h"
#include "game/core/SaveManager.h"
#include "game/widgets/Item_UI_Doll.h"

namespace game {

using engine::GameObject;

SelectScroll_DollAcc* SelectScroll_DollAcc::Layout(GameObject* parent, const std::string& name) {
  GameObject* holder = GameObject::Create(name + "Template", parent, true);
  Item_UI_Doll* slot = Item_UI_Doll::Layout(holder, "Doll");
  auto* picker = SelectScroll::LayoutAs<SelectScroll_DollAcc>(parent, name, slot->gameObject());
  GameObject::Destroy(holder);
  return picker;
}

void SelectScroll_DollAcc::Initialize(const std::vector<std::string>& keys, Func_doll callback) {
  DestroySlots();
  m_func_doll = std::move(callback);
  gameObject()->SetActive(true);
  m_currentIndex = 0;
  SaveManager* save = SaveManager::instance();
  for (const std::string& key : keys) {
    // A key without a saved doll gets no slot, so slot and key indices can differ: with keys a, b,
    // c and b unsaved, c sits in slot 1.
    if (!save->Get_SaveDollInfo(key) || !m_itemObject || !m_root) continue;
    GameObject* go = GameObject::Instantiate(m_itemObject.get(), m_root->transform());
    go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* doll = go->GetComponent<Item_UI_Doll>()) doll->Initialize_specialDoll(key, this, false);
    go->SetActive(true);
    m_itemObjectList.emplace_back(go);
  }
  m_isButtonClick = false;
}

void SelectScroll_DollAcc::Set_Index(const std::string& key) {
  for (int i = 0; i < SlotCount(); ++i) {
    GameObject* go = m_itemObjectList[static_cast<size_t>(i)].get();
    auto* doll = go ? go->GetComponent<Item_UI_Doll>() : nullptr;
    if (doll && doll->CODE() == key) {
      ChangeCenter(i);
      return;
    }
  }
}

void SelectScroll_DollAcc::Func_MouseUp() {
  GameObject* slot = CurrentSlot();
  auto* doll = slot ? slot->GetComponent<Item_UI_Doll>() : nullptr;
  // The key goes out before the picker hides, because OnHide sends the empty text.
  if (doll && m_func_doll) m_func_doll(doll->CODE());
  gameObject()->SetActive(false);
}

void SelectScroll_DollAcc::OnClick_Empty() { gameObject()->SetActive(false); }

void SelectScroll_DollAcc::OnHide() {
  SelectScroll::OnHide();
  if (m_func_doll) m_func_doll("");
}

}  // namespace game
