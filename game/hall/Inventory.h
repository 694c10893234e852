// Stands in until the serving tray is built: the four tray slots as tea and cup codes, filled in slot
// order, written to the save at every change and read back when the tray starts.
#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"

namespace engine {
class Text;
}

namespace game {

class ItemData;

class Inventory : public engine::Component {
 public:
  static constexpr int m_iInventorySize = 4;

  // One slot: empty while the tea code is 0.
  struct Slot {
    int m_iTeaCode = 0;
    int m_iCupCode = 0;
  };

  // The tray of the main screen, made under it on first use.
  static Inventory* Find();

  void Awake() override;

  // Puts a tea (an ItemData_Tea) on the first free slot; only the Tea category is placed.
  bool Inventory_Add(const ItemData& item, ItemManager::CATEGORY category);
  bool Inventory_Full() const;
  // The tea code on the slot, 0 when empty or out of range.
  int TEA_CODE(int slot) const;
  int CUP_CODE(int slot) const;

  std::array<Slot, m_iInventorySize> m_inventory{};
  std::array<engine::Ref<engine::Text>, m_iInventorySize> m_labels;

 private:
  void Show(int slot);
};

}  // namespace game
