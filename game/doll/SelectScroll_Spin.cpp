/*
 * Runs a picker in two forms: one lists owned items by code, the other special dolls by save key,
 * each with its own callback. The item form goes through the base fill and ends with a thread-shop
 * slot, except for souls. The doll form clears and builds its slots itself with NewDollSlot, which
 * Init_Doll also uses to add one more. Func_MouseUp looks at the current slot's component to
 * decide between the doll callback, the shop and the item callback.
 */
#include "game/doll/SelectScroll_Spin.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/garden/UI_Adventure.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/Item_UI_Doll.h"
#include "game/widgets/UI_ScrollAddIcon.h"

namespace game {

using engine::GameObject;

SelectScroll_Spin* SelectScroll_Spin::Layout(GameObject* parent, const std::string& name, bool dolls) {
  GameObject* holder = GameObject::Create(name + "Template", parent, true);
  // The template fixes which fill fits: NewDollSlot clones it, and the fill by keys needs an
  // Item_UI_Doll on the clone.
  GameObject* slot = dolls ? Item_UI_Doll::Layout(holder, "Doll")->gameObject() : Item_UI::Layout(holder, "Item")->gameObject();
  auto* picker = SelectScroll::LayoutAs<SelectScroll_Spin>(parent, name, slot);
  UI_ScrollAddIcon* add = UI_ScrollAddIcon::Layout(picker->gameObject(), "AddButton");
  add->gameObject()->SetActive(false);
  picker->m_addButton = add->gameObject();
  GameObject::Destroy(holder);
  return picker;
}

void SelectScroll_Spin::RemapReferences(const engine::CloneMap& map) {
  SelectScroll::RemapReferences(map);
  m_addButton = map.Map(m_addButton.get());
  m_dollSlot = map.Map(m_dollSlot.get());
}

void SelectScroll_Spin::Initialize(const std::vector<int>& codes, Func _func, const std::string& category) {
  std::vector<int> owned;
  for (int code : codes) {
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    // An item without a record or with a count of 0 gets no slot.
    if (info && info->m_iItemCount > 0) owned.push_back(code);
  }
  if (category == "Soul") {
    // Souls have no shop slot, so an empty list would leave nothing to pick; the picker hides
    // before the base fill and the new callback is not taken over. An empty thread list still
    // opens with its shop slot.
    if (owned.empty()) {
      PopupManager::instance()->Initiate_ToastPopup("toast_0243", 0.0f, 0.0f, 3.0f);
      gameObject()->SetActive(false);
      return;
    }
    SelectScroll::Initialize(owned, std::move(_func), false);
    return;
  }
  SelectScroll::Initialize(owned, std::move(_func), false);
  // The thread shop is offered during tutorials too.
  if (!m_addButton || !m_root) return;
  GameObject* go = GameObject::Instantiate(m_addButton.get(), m_root->transform());
  go->transform()->setLocalScale({0.8f, 0.8f, 1.0f});
  go->GetComponent<UI_ScrollAddIcon>()->Init(this, ItemManager::SHOP_TYPE::material, "doll", "thread");
  go->SetActive(true);
  m_itemObjectList.emplace_back(go);
}

GameObject* SelectScroll_Spin::NewDollSlot() {
  if (!m_itemObject || !m_root) return nullptr;
  GameObject* go = GameObject::Instantiate(m_itemObject.get(), m_root->transform());
  go->transform()->setLocalScale({0.8f, 0.8f, 1.0f});
  go->SetActive(true);
  m_itemObjectList.emplace_back(go);
  return go;
}

void SelectScroll_Spin::Initialize(const std::vector<std::string>& keys, GameObject* _dollSlot, Func_doll _func) {
  DestroySlots();
  m_dollSlot = _dollSlot;
  // The base fill is not called here, so the picker is shown and its index reset by hand, and the
  // click flag is cleared after the loop.
  gameObject()->SetActive(true);
  m_currentIndex = 0;
  SaveManager* save = SaveManager::instance();
  UI_Adventure* adventure = GetComponentInParent<UI_Adventure>(true);
  for (const std::string& key : keys) {
    std::shared_ptr<SaveManager::SaveDollInfo> info = save->Get_SaveDollInfo(key);
    // Leaves out a key without a save record and, under a UI_Adventure, a doll already selected
    // there.
    if (!info || (adventure && adventure->IsSelectedDollCode(key))) continue;
    GameObject* go = NewDollSlot();
    auto* doll = go ? go->GetComponent<Item_UI_Doll>() : nullptr;
    if (!doll) continue;
    // A doll with 14 hit points gets the repair form, one with 15 the usual form.
    if (info->m_hp < 15) doll->Initialize_specialDoll_forRepair(key, nullptr);
    else doll->Initialize_specialDoll(key, nullptr, false);
  }
  m_isButtonClick = false;
  m_func_doll = std::move(_func);
}

void SelectScroll_Spin::Init_Doll(const std::string& key) {
  GameObject* go = NewDollSlot();
  if (auto* doll = go ? go->GetComponent<Item_UI_Doll>() : nullptr) doll->Initialize_specialDoll(key, nullptr, false);
}

void SelectScroll_Spin::Func_Center(int i) {
  if (i < 0 || i >= SlotCount() || !m_text) return;
  if (m_root->transform()->GetChild(i)->gameObject()->GetComponent<UI_ScrollAddIcon>())
    m_text->text = PopupManager::instance()->GetOutputContext("system_0407");
}

void SelectScroll_Spin::Func_MouseUp() {
  GameObject* slot = CurrentSlot();
  if (!slot) return;
  if (auto* doll = slot->GetComponent<Item_UI_Doll>()) {
    if ((doll->m_itemInfo || !doll->CODE().empty()) && m_func_doll) m_func_doll(GetSelectDollCode());
  } else if (auto* add = slot->GetComponent<UI_ScrollAddIcon>()) {
    add->GoToShop();
    gameObject()->SetActive(false);
  } else if (slot->GetComponent<Item_UI>()) {
    if (m_func) m_func(GetSelectItemCode());
  }
}

void SelectScroll_Spin::OnHide() {
  // The doll callback also runs on hiding, so it must cope with a call that follows no tap.
  if (m_func_doll) m_func_doll("");
  SelectScroll::OnHide();
}

}  // namespace game
