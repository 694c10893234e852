// The serving tray of the main screen: four slots that carry teas, dirty cups and dolls, at most one
// of them selected, written to the save at every change and rebuilt when the tray is made.
#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"

namespace game {

class ItemData;
class Item_InventorySlot;

class Inventory : public engine::Component {
 public:
  static constexpr int m_iInventorySize = 4;

  // The tray of the main screen, made under it on first use.
  static Inventory* Find();

  // Builds and numbers the four slots, hidden, then restores them from the save.
  void Awake() override;

  // Puts a tea or dirty cup (an ItemData_Tea) on the first free slot; only the Tea category is placed.
  bool Inventory_Add(const ItemData& item, ItemManager::CATEGORY category);
  bool Inventory_Add(const SaveManager::SaveDollInfo& doll);
  // True when every slot holds a cup or a doll.
  bool Inventory_Full() const;
  // Whether the screen point lies on any slot, shown or not.
  bool IsDollInArea(float x, float y) const;
  // The screen point lies on one of the tray's four places, filled or empty, while the tray shows.
  bool Covers_ScreenPoint(float x, float y) const;
  // Clears every mark; with select, stores the number as the selection and marks that slot.
  void Select_Item(std::optional<int> slot, bool select);
  // Empties the selected slot and writes its record as zeros; nothing when none is selected.
  void Select_Empty();
  // Empties the first slot bound to the code; false when none is.
  bool Remove_Inventory(int itemCode);
  int Get_InventoryItemCount(int itemCode) const;
  Item_InventorySlot* Select_ItemSlot() const;
  // The selected slot's item; none for no selection or a doll.
  std::optional<int> Select_ItemCode() const;
  // Ends the selection without emptying anything.
  void ItemSlotSelect_End();
  void Refresh() {}

  Item_InventorySlot* Slot(int slot) const;
  // The item code on the slot, 0 when it holds none or is out of range.
  int TEA_CODE(int slot) const;
  int CUP_CODE(int slot) const;

  std::array<engine::Ref<Item_InventorySlot>, m_iInventorySize> m_inventory;
  std::optional<int> m_iSelect;

 private:
  void Restore();
  void Clear_Slot(Item_InventorySlot* slot);
  int Free_Slot() const;
};

}  // namespace game
