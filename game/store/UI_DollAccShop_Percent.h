// The chance page of the doll-accessory draw: every accessory of a category with its chance.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/store/UI_DollAccShop.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class UI_DollAccShop_Percent : public engine::Component {
 public:
  void Set_PercentPage(UI_DollAccShop::TYPE type);
  void Set_RateList(UI_DollAccShop::TYPE type, UI_DollAccShop::RATE rank);
  void Set_RateText(const std::string& name, float percent);
  void Clear_Text();
  // "{0:0.#####}" of the percent: at most five decimals, no trailing zeros.
  static std::string PercentText(float percent);

  engine::Ref<engine::GameObject> m_textObject;
  engine::Ref<engine::GameObject> m_textRoot;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_contextText;
  std::vector<engine::Ref<engine::GameObject>> m_textObjectList;
};

}  // namespace game
