// The seven slot views of one garden shelf on the harvest screen, which keeps only one slot's add
// button in sight while the picker fills it.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Harvest_Slot;
class UI_Harvest_Slot;

class UI_Harvest_Section : public engine::Cloneable<UI_Harvest_Section> {
 public:
  static constexpr int m_iSlotCount = 7;

  // A section view under the parent, with seven plant or tray views; the views stand over their slots
  // once the slots are bound.
  static UI_Harvest_Section* Layout(engine::GameObject* parent, bool plant);

  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;

  virtual void Select_Start(int index);
  virtual void Select_End(int index);
  virtual void Set_Slot(const std::vector<engine::Ref<Harvest_Slot>>& slots);
  virtual std::vector<UI_Harvest_Slot*> Get_SlotSection() const;

  // Missing entries are skipped everywhere.
  std::vector<engine::Ref<UI_Harvest_Slot>> m_slotHarvestUI;

 private:
  // The view being filled, -1 when none: a second start first ends the first, so what the other
  // views remember is always what they showed before any picker opened.
  int m_iSelecting = -1;
};

}  // namespace game
