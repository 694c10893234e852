// Stands in until the mileage shops are built: the back key closes the mileage shop screen.
#pragma once
#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
}

namespace game {

class MileageShopManager : public Singleton<MileageShopManager> {
 public:
  static constexpr const char* kTypeName = "MileageShopManager";

  // When the mileage shop screen is shown, closes it and gives true; otherwise false.
  bool Back_ButtonClick();

  engine::Ref<engine::GameObject> m_mileageShopUI;
};

}  // namespace game
