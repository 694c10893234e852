// A second loading view: a tip, a tea picture and a bar that follows the loader's progress.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Slider;
class SpriteAtlas;
class Text;
}  // namespace engine

namespace game {

class SceneLoading : public engine::Component {
 public:
  // Adds its built-in tip, then shows a random tea picture and tip.
  void Start() override;
  // The bar and the percentage follow LoadingManager::fLoadingPrograss.
  void Update() override;

  const engine::SpriteAtlas* m_atlasTea = nullptr;
  engine::Image* m_imageTea = nullptr;
  engine::Slider* sliderProgress = nullptr;
  engine::Text* m_textTip = nullptr;
  engine::Text* m_textLoadPercent = nullptr;
  std::vector<std::string> m_listTip;
};

}  // namespace game
