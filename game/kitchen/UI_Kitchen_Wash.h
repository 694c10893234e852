// The kitchen's wash button: throws away the selected tray item, else empties the cup being filled.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Area_Kitchen;

class UI_Kitchen_Wash : public engine::Component {
 public:
  // Looks the kitchen up and binds the button on its object.
  void Start() override;
  void OnClick();

  engine::Ref<Area_Kitchen> m_areaKitchen;
};

}  // namespace game
