// One star button of the rating popup; it stands for the star count m_index.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Popup_Rating;

class Popup_Rating_Star : public engine::Component {
 public:
  void OnClick_Star();

  engine::Ref<Popup_Rating> m_rating;
  int m_index = 1;
  engine::Ref<engine::GameObject> m_star;
};

}  // namespace game
