/*
 * Fills the strip with one slot per item code and then one per saved-doll key, copied from a
 * hidden template, and reports the confirmed slot through one of two callbacks: m_func for an item
 * code, m_funcString for a key. Both Initialize overloads run Open before storing their callbacks.
 * Gliding, indexing and snapping come from SelectScroll_Parent.
 */
#include "game/widgets/SelectScroll_ItemDoll.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/SoundResource.h"
#include "game/widgets/Item_SelectScroll_Doll.h"

namespace game {

using engine::GameObject;

SelectScroll_ItemDoll* SelectScroll_ItemDoll::Layout(GameObject* parent, const std::string& name) {
  GameObject* holder = GameObject::Create(name + "Template", parent, true);
  Item_SelectScroll_Doll* slot = Item_SelectScroll_Doll::Layout(holder, "Doll");
  auto* picker = SelectScroll_Parent::LayoutAs<SelectScroll_ItemDoll>(parent, name, slot->gameObject());
  // LayoutAs has moved the slot under the picker by now, so destroying the holder leaves the
  // template alive.
  GameObject::Destroy(holder);
  return picker;
}

void SelectScroll_ItemDoll::OnDisable() {
  if (m_funcString) m_funcString("");
  if (m_func) m_func(-1);
}

void SelectScroll_ItemDoll::Open(const std::vector<int>& itemCodes, const std::vector<std::string>& keys) {
  gameObject()->SetActive(true);
  DestroySlots();
  if (!m_itemObject || !m_root) return;
  for (int code : itemCodes) {
    GameObject* go = GameObject::Instantiate(m_itemObject.get(), m_root->transform());
    go->GetComponent<Item_SelectScroll_Doll>()->Initialize(code, this);
    Add_Item(go);
  }
  for (const std::string& key : keys) {
    GameObject* go = GameObject::Instantiate(m_itemObject.get(), m_root->transform());
    go->GetComponent<Item_SelectScroll_Doll>()->Initialize(key, this);
    Add_Item(go);
  }
  m_iIndex = 0;
  Set_Animation();
  SetText();
  // Puts the strip on the first slot at once; the glide target is also 0, so the next Snap ends
  // the glide.
  if (m_scrollbar) m_scrollbar->setValue(0.0f);
}

void SelectScroll_ItemDoll::Initialize(const std::vector<int>& itemCodes, const std::vector<std::string>& keys,
                                       Func_String funcString) {
  Open(itemCodes, keys);
  m_funcString = std::move(funcString);
}

void SelectScroll_ItemDoll::Initialize(const std::vector<int>& itemCodes, const std::vector<std::string>& keys,
                                       Func_String funcString, Func func) {
  Open(itemCodes, keys);
  m_funcString = std::move(funcString);
  m_func = std::move(func);
}

// Slots without m_dollInfo are passed over, and an unknown key leaves the strip where it is.
void SelectScroll_ItemDoll::Set_Index(const std::string& key) {
  for (int i = 0; i < SlotCount(); ++i) {
    GameObject* go = m_itemObjectList[static_cast<size_t>(i)].get();
    auto* slot = go ? go->GetComponent<Item_SelectScroll_Doll>() : nullptr;
    if (slot && slot->m_dollInfo && slot->m_dollInfo->m_strSlotKey == key) {
      Move_ClickIndex(i);
      return;
    }
  }
}

GameObject* SelectScroll_ItemDoll::Get_DollObject() const {
  int i = Get_Index();
  if (i < 0 || i >= SlotCount()) return nullptr;
  return m_itemObjectList[static_cast<size_t>(i)].get();
}

void SelectScroll_ItemDoll::Click_SelectItem(Item_SelectScroll_Doll* slot) {
  if (!slot) return;
  if (slot != Selected_Item()) {
    Move_ClickIndex(slot->INDEX());
    return;
  }
  // The item is tested first, so a saved doll's key is reported only when m_itemInfo is unset.
  if (slot->m_itemInfo) {
    if (m_func) m_func(slot->ITEM_CODE());
  } else if (slot->m_dollInfo) {
    if (m_funcString) m_funcString(slot->m_dollInfo->m_strSlotKey);
  }
}

void SelectScroll_ItemDoll::Play_SFXSound() {
  // The base call looks up m_sound on first use, so it has to come before the test below.
  SelectScroll_Parent::Play_SFXSound();
  if (m_sound) m_sound->Play_SFXSound("sfx_paper", false);
}

}  // namespace game
