// The yarn bowl's input: the items put in so far, a unit at a time, with the fill button that comes
// with it; nothing leaves the player's bag until the fill.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace game {

class Item_UI_Yarnbowl;
class UI_Yarnbowl;

class UI_Yarnbowl_Scroll : public engine::Component {
 public:
  // Puts in one unit: true, or false with the toast "system_0164" when none is left to put in.
  bool Add_Item(int itemCode, int fillValue);
  // Takes one unit out; the input closes when it is empty.
  void Remove_Item(int itemCode);
  void Refresh();
  void Celar_InputItemData();
  void Enable_Scroll();
  void Disable_Scroll();
  void TurnOn_Button();
  void OnDisable() override;
  // Units put in of the item; 0 when none.
  int Units(int itemCode) const;
  const std::vector<std::pair<int, int>>& InputItemData() const { return m_inputItemData; }

  engine::Ref<engine::ScrollRect> m_scroll;
  engine::Ref<engine::GameObject> m_root;
  engine::Ref<engine::GameObject> m_button;
  engine::Ref<UI_Yarnbowl> m_yarnbowl;
  std::vector<engine::Ref<Item_UI_Yarnbowl>> m_yarnbowlItemList;
  // Item code to units, in the order they were put in.
  std::vector<std::pair<int, int>> m_inputItemData;
  // The closing animation's flag: set while the input is closed or closing.
  bool m_isClose = true;

 private:
  void Show(bool on);
  void Relayout();
};

}  // namespace game
