// The roasting count chooser: + and - within the hand or machine limit, the raw items owned and the
// machine's endurance.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Slot_SpinningAdd;
class UI_Roasting;

class UI_Roasting_SetCount : public engine::Component {
 public:
  void Awake() override;

  // Count 1, refreshed, shown or hidden.
  void Init(bool shown);
  void Refresh_Count();
  void Set_Count_Increase();
  void Set_Count_Decrease();
  void Set_Display(bool shown);
  void Set_ItemCode(int itemCode) { m_itemCode = itemCode; }
  int Get_Count() const { return m_count; }

  engine::Ref<UI_Roasting> m_ui;
  int m_itemCode = 0;
  int m_count = 1;
  engine::Ref<engine::Text> m_countText;
  engine::Ref<engine::GameObject> m_trigger_right;
  engine::Ref<engine::GameObject> m_trigger_left;
  // The basket's item in the pot, which bounces at each count added.
  engine::Ref<Slot_SpinningAdd> m_spinnAdd;

 private:
  int Limit() const;
  bool MachineOn() const;
  int Endurance() const;
};

}  // namespace game
