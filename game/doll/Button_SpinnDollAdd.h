// The helper-doll slot of the spinning screen: picks a special set doll from the shelves to spin
// the run automatically, shows it seated or spinning, and offers to stop it.
#pragma once
#include <string>
#include <vector>

#include "game/doll/Button_DollAdd.h"

namespace game {

class Button_SpinnDollAdd : public Button_DollAdd {
 public:
  static constexpr const char* kStopPopup = "simplepopup_spin_helper_stop";

  // A parked helper restored: seated beside the wheel, or spinning during an automatic run.
  void Init(const std::string& dollKey);
  void OnClick() override;
  void Set_Select() override;
  // The picker's choice: a doll with 5 hit points or more starts on one item.
  void Select_Doll(const std::string& shelfKey);
  void Add_Item(const std::string& shelfKey);
  // Through the picker by set-doll code.
  void Add_Item(int itemCode) override;
  // Refuses (with its toast) a doll weaker than the amount.
  static bool Check_DollHP(int amount, const std::string& dollKey);
  void Set_ItemDoll(int itemCode);
  // The doll under the key spins count items; false when refused.
  bool CheckAndStart_Spin(const std::string& dollKey, int count);
  float Get_NewTime(int count);
  void Set_SpinDoll(int count);
  void Display_StopHelpDoll();
  void Stop_HelpDoll();
  void Start_ColliderTick();
  void Enable_Slider(bool on);

  std::vector<std::string> m_dollKeys;
  std::vector<int> m_dollCode;
};

}  // namespace game
