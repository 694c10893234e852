// Stand-in until the store screens are built; then rewritten: the store's item button.
// Until then: the store's item button, which takes the taps of the item slot placed inside it; the drawing
// steps its views call are empty.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"

namespace engine {
class GameObject;
}

namespace game {

class Item_Store;

class ButtonStoreItem : public engine::Cloneable<ButtonStoreItem> {
 public:
  // Draws the item bound for a shop list of that shop type.
  virtual void Initiate(Item_Store* item, ItemManager::SHOP_TYPE type) { (void)item, (void)type; }
  // Draws the item bound for the bag list.
  void Initiate(Item_Store* item) { (void)item; }
  // The count of an item in an interior package or saved set: available against needed.
  void Set_CountText(int count, int needCount) { (void)count, (void)needCount; }
  void GreyTint_forInteriorSet() {}

  // The selection mark; may be absent. filled in by the store item button work
  engine::Ref<engine::GameObject> m_selectMark;
};

}  // namespace game
