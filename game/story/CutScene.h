// The cut-scene panel: pages stack like comic panels until the picture group changes.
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

class CutScene : public engine::Component {
 public:
  // Adds one page ("title" for a title page) with its four texts, picture and layout.
  void Init(const std::string& strNum, const std::array<std::string, 4>& strContext, const std::string& strImgName,
            const std::vector<CutSceneManager::TextPosition>* textPos, bool isHana);
  void Clear();
  // The group of a picture: its name before the first "_".
  static std::string Group(const std::string& imageName);

  std::string m_prevImageName;
  std::vector<engine::Ref<engine::GameObject>> m_cutClones;
};

}  // namespace game
