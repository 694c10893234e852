// Base of every scene object that shows one catalogue item: binds the object to the item's record
// (and a doll view to its saved doll) and gives screens one way to initialise, redraw, count and
// drag any item view.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"

namespace game {

class Item : public engine::Cloneable<Item> {
 public:
  enum class Render_Type { NONE = 0, SPRITE = 1, SPINE = 2 };
  // A classification declared with the views; nothing uses it.
  enum class Type { NONE = 0, CUP = 1, MATERIAL = 2, CURRENCY = 3, TEA = 4 };

  Item() = default;
  // A copy shares the record and the doll but not a drag clone in progress.
  Item(const Item& other);
  Item& operator=(const Item&) = delete;

  const std::shared_ptr<SaveManager::SaveDollInfo>& DOLL_INFO() const { return m_dollInfo; }
  // 0 while unbound.
  int ITEM_CODE() const { return m_itemInfo ? m_itemInfo->m_iItemCode : 0; }
  ItemManager::ItemInfo* ITEM_INFO() const { return m_itemInfo; }
  void RENDER_TYPE(Render_Type type) { Set_RenderType(type); }

  // Binds the catalogue record of the code; false (unbound) when there is none.
  virtual bool Initialize(int itemCode);
  virtual void Set_RenderType(Render_Type type);
  virtual void Refresh();
  // Adds to or takes from the player's count of the bound item; false while unbound.
  virtual bool Add_Item(int count);
  virtual bool Remove_Item(int count);
  // Makes a copy of this view under the same parent, at the same place and bound the same way,
  // for the finger to carry.
  virtual Item* Set_Drag_Start();
  // Destroys the drag clone's view component.
  virtual void Set_Drag_End();

  // Unbinds the view; the record stays in the catalogue.
  void Reset_ItemInfo() { m_itemInfo = nullptr; }
  void OnTriggerEnter2D(engine::Collider2D* /*other*/) override {}

  ItemManager::ItemInfo* m_itemInfo = nullptr;
  std::shared_ptr<SaveManager::SaveDollInfo> m_dollInfo;
  engine::Ref<Item> m_cloneItem;
};

}  // namespace game
