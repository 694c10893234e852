/*
 * Binds a view to its catalogue record and changes the player's count of that item through
 * ItemManager. For a drag it builds a second view of the same item, which InputManager moves and
 * finally destroys.
 */
#include "game/core/Item.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <typeinfo>

namespace game {

Item::Item(const Item& other)
    : engine::Cloneable<Item>(other), m_itemInfo(other.m_itemInfo), m_dollInfo(other.m_dollInfo) {}

bool Item::Initialize(int itemCode) {
  // The old binding is replaced even when the lookup fails, so a failed call leaves the view
  // unbound.
  m_itemInfo = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (m_itemInfo) return true;
  engine::Log::Error("Failed to Initialize Item");
  return false;
}

void Item::Set_RenderType(Render_Type /*type*/) {}

void Item::Refresh() {}

bool Item::Add_Item(int count) {
  if (!m_itemInfo) {
    engine::Log::Error("Failed to AddItem, There is no ItemInfo");
    return false;
  }
  return ItemManager::instance()->Add_Item(m_itemInfo->m_iItemCode, count);
}

bool Item::Remove_Item(int count) {
  if (!m_itemInfo) {
    engine::Log::Error("Failed to RemoveItem, There is no ItemInfo");
    return false;
  }
  return ItemManager::instance()->Remove_Item(m_itemInfo->m_iItemCode, count);
}

Item* Item::Set_Drag_Start() {
  // A copy left from an earlier drag goes first, so a view has one drag copy at a time.
  if (Item* old = m_cloneItem.get()) engine::GameObject::Destroy(old->gameObject());
  m_cloneItem = nullptr;
  engine::GameObject* copy = engine::GameObject::Instantiate(gameObject(), transform()->parent());
  copy->transform()->setLocalPosition(transform()->localPosition());
  // The copy of this component is the first Item of the copy that has this one's type.
  Item* clone = nullptr;
  // An object may hold several Item components, so the exact type is matched before falling back
  // to the first one.
  for (Item* candidate : copy->GetComponents<Item>()) {
    if (typeid(*candidate) == typeid(*this)) {
      clone = candidate;
      break;
    }
  }
  if (!clone) clone = copy->GetComponent<Item>();
  m_cloneItem = clone;
  if (clone && m_itemInfo) clone->Initialize(m_itemInfo->m_iItemCode);
  return clone;
}

void Item::Set_Drag_End() {
  // This removes the component alone; InputManager::Drag_ItemEnd destroys the copied object.
  if (Item* clone = m_cloneItem.get()) engine::GameObject::Destroy(clone);
  m_cloneItem = nullptr;
}

}  // namespace game
