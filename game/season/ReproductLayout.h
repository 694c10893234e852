// Builds the re-release sale's two screens in the main scene and hands them to the sale.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class ReproductLayout {
 public:
  static void Build(engine::GameObject* registry);
};

}  // namespace game
