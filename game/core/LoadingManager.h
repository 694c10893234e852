// The loading scene's controller: shows a tip and a tea picture while the next scene loads in the
// background, and lets it replace "Loading" once the load is nearly done. Its LoadScene is how the
// game changes scenes.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/resources/Sprite.h"
#include "game/data/preOutputData.h"

namespace engine {
class Image;
class Slider;
class SpriteAtlas;
class Text;
}  // namespace engine

namespace game {

class LoadingManager : public engine::Component {
 public:
  // With isLoading false loads the scene at once; with true goes through "Loading" to it, with the
  // progress at 0 and the global time scale back at 1.
  static void LoadScene(const std::string& name, bool isLoading);

  // Static, so they outlive the change to "Loading".
  static inline std::string strNextScene;
  static inline float fLoadingPrograss = 0.0f;

  // Reads the tips, shows a tea picture, a tip and the logo, then starts the load.
  void Start() override;

  // Reads the tip rows of the current language once and adds each tip text not yet listed.
  void Read_Tips();
  // A tea picture drawn from the atlas at its own size, and a tip from the list (the tip text
  // hidden when there is none). SceneLoading shows its own the same way.
  static void Show_RandomTeaAndTip(const engine::SpriteAtlas* atlas, engine::Image* image,
                                   const std::vector<std::string>& tips, engine::Text* tipText);
  // The bar's next value: from v toward the progress p by the share the timer gives, clamped 0..1.
  static float Bar_Step(float v, float p, float timer);
  // The bar value as a whole percentage followed by "%".
  static std::string Percent_Text(float value);

  const engine::SpriteAtlas* m_atlasTea = nullptr;
  engine::Image* m_imageTea = nullptr;
  engine::Slider* sliderProgress = nullptr;
  engine::Text* m_textTip = nullptr;
  engine::Text* m_textLoadPercent = nullptr;
  std::vector<engine::SpritePtr> m_logos;
  engine::Image* m_logoRender = nullptr;
  std::vector<std::string> m_listTip;
  std::map<std::string, preOutputData> m_preOutputData;

 private:
  engine::Routine Load();
  // The codes of m_preOutputData in table order.
  std::vector<std::string> tipOrder_;
};

}  // namespace game
