// One comic page of a cut-scene: its picture and up to four texts, placed by the layout table.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/story/CutSceneManager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CutScene_Page : public engine::Component {
 public:
  static constexpr float kDefaultFontSize = 28.0f;

  // Builds an empty page (picture and four text fields) under the panel.
  static CutScene_Page* Create(engine::GameObject* panel, int number);
  void Init(const std::array<std::string, 4>& strContext, const std::string& strImgName,
            const std::vector<CutSceneManager::TextPosition>* textPos, bool isHana);

  engine::Ref<engine::Image> m_image;
  std::array<engine::Ref<engine::Text>, 4> m_texts;
};

}  // namespace game
