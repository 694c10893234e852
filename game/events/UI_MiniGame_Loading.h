// The runner window's loading cover, shown for a second at each opening; as it lifts the first
// opening of a save hands out the starter gift.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class UI_MiniGame_Loading : public engine::Component {
 public:
  void Init(const std::string& dateText);
  void Update() override;
  // The one-time starter gift: a pattern set, special threads and special cotton.
  void Doll_Exception();

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_dateText;
  engine::Ref<engine::Text> m_loading;
  engine::Ref<engine::Text> m_tip;
  float m_loading_time = 1.0f;
  float m_loadingTime = 1.0f;
};

}  // namespace game
