// The yarn bowl's board view: the 17 prize slots, the last day and the paid reset.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class Text;
}

namespace game {

class UI_YarnbowlPack_Item;
class UI_Yarnbowl;

class UI_YarnbowlPack : public engine::Component {
 public:
  static constexpr int kResetPrice = 10;

  void OnEnable() override { Refresh(); }
  // Each slot checked and shown, then the texts.
  void Refresh();
  void Set_Text();
  // A new board: every slot picked again, every prize still to be won.
  void Reset_PackItems();
  // Asks whether to pay 10 hearts for a new board.
  void OnClick_Reset();
  void Reset_Pack();
  engine::Vector3 Get_Pos_Items(int slot) const;

  std::vector<engine::Ref<UI_YarnbowlPack_Item>> m_itemsList;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_date;
  engine::Ref<engine::Text> m_buttonText;
  engine::Ref<engine::Text> m_warning;
  engine::Ref<UI_Yarnbowl> m_yarnbowl;
};

}  // namespace game
