// The yarn bowl's saved state on its screen object: the gauge points and the 17 board slots (prize
// codes and whether each is still to be won), written through to the general store at each change.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class YarnbowlDataController : public engine::Component {
 public:
  static constexpr const char* kCostKey = "Yarnbowl_cost";
  static constexpr const char* kItemListKey = "Yarnbowl_ItemList";
  static constexpr const char* kReciveKey = "Yarnbowl_itemRecive";

  void Awake() override { Load(); }
  // The first request reads the save; later ones do nothing.
  void Load();

  void Get_Cost_fromSaveData();
  void Get_ItemReciveList_fromSaveData();
  void Get_ItemList_fromSaveData();
  int GetItemCode_fromSlot(int slot);
  bool CanRecive_fromSlot(int slot);
  void Update_Cost(int amount);
  // The slot is won; the flags are saved in the "0"/"1" form.
  void Recive_Item(int slot);
  // Both lists saved, the flags in the "True"/"False" form.
  void Refresh_SaveData();
  void Reset_CanReciveList();
  void Set_ItemList(const std::vector<int>& codes);
  void Set_Slot(int slot, int code) { if (Valid(slot)) m_yarnbowlPack_itemCodeList[static_cast<size_t>(slot)] = code; }
  void Set_Flag(int slot, bool stillToWin) { if (Valid(slot)) m_yarnbowlPack_reciveList[static_cast<size_t>(slot)] = stillToWin; }

  int CurrentCost() const { return m_currentCost; }
  const std::vector<int>& Current_YanrbowlPackList() const { return m_yarnbowlPack_itemCodeList; }
  const std::vector<bool>& CanRecive_YanrbowlPackList() const { return m_yarnbowlPack_reciveList; }

  int m_currentCost = 0;
  std::vector<int> m_yarnbowlPack_itemCodeList;
  std::vector<bool> m_yarnbowlPack_reciveList;
  bool m_isFirst = true;

 private:
  bool Valid(int slot) const;
  void EnsureLoaded();
};

}  // namespace game
