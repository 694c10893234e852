// One shelf of the garden: seven slots on a shelf picture, loaded from the save as one shelf
// number; the visible sections and the hidden copies that keep the other shelves growing are all one.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/SaveHarvestInfo.h"

namespace game {

class Area_Harvest;
class Harvest_Slot;
class UI_Harvest_Slot;

class Harvest_Section : public engine::Cloneable<Harvest_Section> {
 public:
  static constexpr int m_iSlotPlantCount = 7;

  // Fills the section's object with its seven slot places (plant pots or drying trays) and, unless
  // it is a hidden copy, the shelf picture behind them.
  static void Layout(Harvest_Section* section, bool plant, bool withShelf);

  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Binds slot p to view p of the harvest screen (none where the list is short).
  virtual void Set_Slot(int shelfIndex, const std::vector<UI_Harvest_Slot*>& views);
  virtual void Set_Item(int position, int itemCode);
  virtual void Reset_Item(int position);
  // The condition of the slot at that place as its number; NORMAL (0) for an empty place.
  virtual int Get_Condition(int position);
  virtual const std::vector<engine::Ref<Harvest_Slot>>& Get_Slots() const { return m_slots; }
  // Loads every slot of the shelf shelfIndex + 1 from the save; with reset the area then settles its buffs.
  virtual void Select_Slot(int shelfIndex, bool needReset);
  virtual void FocusOut_Slots();
  virtual void FocusIn_Slots();
  void Slot_Load(int shelfNumber, int slotNumber, const std::optional<SaveHarvestInfo>& record);
  // Cancels the water notice once no slot of the shelf still grows toward a watering.
  void SetNotification_Water();
  void Foreced_Complete();
  Harvest_Slot* Slot(int position) const;
  Area_Harvest* Harvest();

  std::vector<engine::Ref<Harvest_Slot>> m_slots;
  engine::Ref<engine::GameObject> m_shelf;
  engine::Ref<Area_Harvest> m_harvest;
};

}  // namespace game
