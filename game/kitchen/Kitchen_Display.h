// The kitchen's seven displays (five tea shelves, two refrigerators) of twelve slots each: what
// stands where (kept in the save), placing, removing and moving materials, and handing a tapped
// material to the cup.
#pragma once
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Area_Kitchen;
class Item_DisplaySlot;

class Kitchen_Display : public engine::Component {
 public:
  enum class Display { First = 0, Second = 1, Third = 2, Forth = 3, Fifth = 4, Refrigerator = 5, Refrigerator2 = 6 };
  static constexpr int m_iSlotCount = 12;
  static constexpr int kDisplayCount = 7;
  using SlotPlace = std::pair<int, int>;  // display number, slot index

  void Awake() override;
  void Start() override;

  void Initiate_Display(int display);
  // Shows the current display again and saves it from its slots.
  void Refresh();
  bool Setting_Display_Menu(int itemCode, bool setting, bool refrigerator);
  bool Display_Menu(int slotIndex, int itemCode);
  bool Is_Contain(int itemCode) const;
  // True when at least one slot of the seven displays holds a code.
  bool IsEmpty() const;
  void Reset_Display(int display);
  void Reset_CurrentDisplay() { Reset_Display(m_iDisplayIndex); }
  // Clears the used marks of the slots of the cup being filled.
  void Reset_Display();
  void Select_By_ItemCode(int itemCode, bool select);
  bool DisplaySlot_Clicked(Item_DisplaySlot* slot);
  void Change_Display_Menu(SlotPlace source, SlotPlace destination);
  void Change_Display_Menu(int sourceIndex, int destinationIndex);
  bool Set_ReLocateMode();
  void Set_ShelfCount();
  void Set_Names(bool on);
  void Set_AllAddButton(bool on);
  // The add buttons come back half a second after a drag ends.
  void Enable_AddButtons_Later();

  bool RELOCATE_MODE() const { return m_isRelocateMode; }
  bool IsRefridgeBuy() const { return m_isRefridgeBuy; }
  void IsRefridgeBuy(bool value) { m_isRefridgeBuy = value; }
  bool IsRefridge2Buy() const { return m_isRefridge2Buy; }
  void IsRefridge2Buy(bool value) { m_isRefridge2Buy = value; }
  int CurrentDisplay() const { return m_iDisplayIndex; }

  engine::Ref<Area_Kitchen> m_areaKitchen;
  engine::Ref<engine::GameObject> m_refrigeratorBackGround;
  std::array<engine::Ref<Item_DisplaySlot>, m_iSlotCount> m_displayItems;
  std::vector<engine::Ref<Item_DisplaySlot>> m_listUse;
  int m_iDisplayIndex = 0;
  bool m_isRelocateMode = false;
  std::optional<SlotPlace> m_pairRelocate_Sour;
  bool m_isRefridgeBuy = false;
  bool m_isRefridge2Buy = false;
  int m_iUseShelfCount = 1;
  // The first hall's open flag as it was when relocate mode began.
  bool m_wasHallOpen = true;

 private:
  // Lights or clears the chosen source when it stands on the shown display.
  void Highlight_Source(bool on);
  // First empty slot of a display, -1 when full.
  static int FreeSlot(const std::vector<int>& codes);
  bool PlaceOn(int display, int itemCode);
};

}  // namespace game
