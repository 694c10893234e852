// The roasting machine's panel: its switch, its endurance gauge out of 1000 and the repair for hearts.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class UI_Roasting;

class UI_Roasting_Machine : public engine::Component {
 public:
  static constexpr const char* kMachine = "machine_roast";
  static constexpr int m_maxDurability = 1000;
  // Hearts of a repair from a broken machine.
  static constexpr int kBrokenRepairPrice = 10;

  // Hearts a repair costs at that endurance: 10 when broken, 1 to 5 when worn, 0 at the top.
  static int Repair_Price(int endurance);
  // The endurance after stopping a machine roast of count items with done of them finished: each
  // unfinished item's wear comes back, up to the maximum.
  static int Endurance_After_Stop(int endurance, int count, int done);

  void Init_Text();
  void Refresh();
  void Set_Gauge();
  void Set_Switch(bool on);
  void Init(bool on = true);
  void OnClick_Switch();
  void OnClick_Machine();
  void Repair_Machine();
  void Set_Active(bool shown);
  void Set_CanUseSwitch(bool allowed) { m_canSwitch = allowed; }
  int Get_MaxDurability() const { return m_maxDurability; }
  int Get_CurrentDurability() const { return m_currentDurability; }
  bool CanSwitch() const { return m_canSwitch; }
  int Durablilty() const { return m_currentDurability; }
  bool IsUse() const { return m_isUse; }

  engine::Ref<UI_Roasting> m_ui;
  bool m_canSwitch = true;
  int m_currentDurability = 0;
  engine::Ref<engine::Slider> m_gaugeBar;
  engine::Ref<engine::GameObject> m_gaugeImage;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::GameObject> m_switchOn;
  engine::Ref<engine::GameObject> m_switchOff;
  bool m_isUse = false;
  engine::Ref<engine::Text> m_machineText;
};

}  // namespace game
