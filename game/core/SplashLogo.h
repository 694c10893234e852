// Shows the logo of the current language where a scene has a logo of its own.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Image;
}

namespace game {

class SplashLogo : public engine::Component {
 public:
  void Start() override;

  // The logo at the language's number of the list, or the first one when the list is shorter.
  static void Show_Logo(const std::vector<engine::SpritePtr>& logos, engine::Image* render);

  std::vector<engine::SpritePtr> m_logos;
  engine::Image* m_logoRender = nullptr;
};

}  // namespace game
