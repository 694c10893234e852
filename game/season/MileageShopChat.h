// The event mileage shop's bubble offering the event's real-money pack.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace game {

class MileageShopChat : public engine::Component {
 public:
  void Init();
  void Set_Name();
  void OnClick();
  void Buy();

  int m_startNum = 2;
  int m_lastNum = 4;
  std::string m_packName;
  std::string m_itemName;
  engine::Ref<engine::Image> m_packImage;
  std::string m_name = "pack_luckybag";
};

}  // namespace game
