// The doll-accessory mileage shop's screen: titles, the nine slots, the time to the next lineup and the tags.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/season/MileageItemData_DollAcc.h"

namespace engine {
class Text;
}

namespace game {

class MileageShopItem_DollAcc;
class MileageShop_DollAccShop;

class MileageShopUI_DollAcc : public engine::Component {
 public:
  void Init_UI(const std::vector<MileageItemData_DollAcc>& rows);
  void Set_Slots(const std::vector<MileageItemData_DollAcc>& rows) { Init_UI(rows); }
  void Set_Text();
  void Refresh_Slots(const std::vector<MileageItemData_DollAcc>& rows);
  void OnClick_Back();
  void Set_TimeText(double seconds);

  engine::Ref<engine::Text> m_title, m_subTitle, m_warningText, m_remainTimeText, m_tagCount;
  engine::Ref<MileageShop_DollAccShop> m_mileageShop;
  std::vector<engine::Ref<MileageShopItem_DollAcc>> m_mileageSlotList;
};

}  // namespace game
