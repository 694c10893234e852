// Stands in until the souls are built: the soul over a customer's head and its kind.
#pragma once
#include "engine/core/Component.h"

namespace game {

class Ghost : public engine::Component {
 public:
  enum class TYPE { Nightmare = 0, Saddy = 1, Downy = 2, Pumpkin = 3, Soul_2023 = 4, Soul_2024 = 5, Chrismas = 6, Soul_2025 = 7, Summer = 8 };

  // Shows the soul as that kind.
  void Init(TYPE type);

  TYPE m_type = TYPE::Nightmare;
};

}  // namespace game
