// One comic page of a cut-scene: its picture and up to four texts, on its caption panel or, on a title
// page, where the layout table puts them.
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

  // A caption's row on the panel: its centre's height from the page's centre, and its height.
  struct Line {
    float y = 0.0f;
    float height = 0.0f;
  };

  // Builds an empty page (picture, caption panel and four text fields) under the panel.
  static CutScene_Page* Create(engine::GameObject* panel, int number);
  void Init(const std::array<std::string, 4>& strContext, const std::string& strImgName,
            const std::vector<CutSceneManager::TextPosition>* textPos, bool isHana, bool isTitle);
  // The rows of that many captions on the panel, top to bottom.
  static std::vector<Line> CaptionLines(int count);

  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::GameObject> m_captions;
  std::array<engine::Ref<engine::Text>, 4> m_texts;
};

}  // namespace game
