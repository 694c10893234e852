// One of the 17 prize slots of the yarn bowl's board: its prize, the count, and whether it is still
// to be won; slot 0 holds the grand prize.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class Item_UI;
class UI_Yarnbowl;

class UI_YarnbowlPack_Item : public engine::Component {
 public:
  // A new pick from the slot's group, saved as still to be won.
  void Init_Item();
  // Fills an empty slot, replaces a prize the table no longer offers, then shows the slot.
  void Set_ItemUI();
  void Update_Recive(bool canRecive);
  void OnClick_Item();
  // The doll preview of a doll decoration.
  void OnClick_Spe();
  // Grants the prize at once (no control of the board calls it).
  void Get_Item();

  int m_slotNum = 0;
  engine::Ref<Item_UI> m_itemUI;
  engine::Ref<engine::Image> m_base;
  engine::Color m_color{1.0f, 0.86f, 0.62f, 1.0f};
  int m_itemCount = 0;
  bool m_canRecive = true;
  engine::Ref<UI_Yarnbowl> m_yarnbowl;

 private:
  UI_Yarnbowl* Bowl();
  int Code();
};

}  // namespace game
