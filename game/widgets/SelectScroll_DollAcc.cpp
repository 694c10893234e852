#include "game/widgets/SelectScroll_DollAcc.h"

#include "engine/core/GameObject.h"
#include "game/core/SaveManager.h"
#include "game/doll/UI_DollAcc.h"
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

void SelectScroll_DollAcc::FillDolls(const std::vector<std::string>& keys, bool forRepair) {
  DestroySlots();
  gameObject()->SetActive(true);
  m_currentIndex = 0;
  SaveManager* save = SaveManager::instance();
  for (const std::string& key : keys) {
    if (!save->Get_SaveDollInfo(key) || !m_itemObject || !m_root) continue;
    GameObject* go = GameObject::Instantiate(m_itemObject.get(), m_root->transform());
    go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* doll = go->GetComponent<Item_UI_Doll>()) {
      if (forRepair) doll->Initialize_specialDoll_forRepair(key, this);
      else doll->Initialize_specialDoll(key, this, false);
    }
    go->SetActive(true);
    m_itemObjectList.emplace_back(go);
  }
  m_isButtonClick = false;
}

void SelectScroll_DollAcc::Initialize(const std::vector<std::string>& keys) { FillDolls(keys, false); }

void SelectScroll_DollAcc::Func_Center(int i) {
  if (i < 0 || i >= SlotCount()) return;
  UI_DollAcc* screen = GetComponentInParent<UI_DollAcc>(true);
  auto* doll = m_root->transform()->GetChild(i)->gameObject()->GetComponent<Item_UI_Doll>();
  if (screen && doll) screen->Init_Doll(doll->CODE(), false);
}

void SelectScroll_DollAcc::Func_MouseUp() {
  Func_Center(m_currentIndex);
  gameObject()->SetActive(false);
}

void SelectScroll_DollAcc::OnClick_Empty() { gameObject()->SetActive(false); }

}  // namespace game
