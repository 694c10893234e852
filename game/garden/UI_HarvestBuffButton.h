// One growth buff in the garden's lamp panel: the buff item held, and the time its buff has left.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class UI_HarvestBuffButton : public engine::Cloneable<UI_HarvestBuffButton> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;
  void OnEnable() override { Refresh(); }
  void Update() override;

  // Held count and time left read again; the time line shows the word for using it until it ticks.
  void Refresh();
  // "hh : mm : ss" of the seconds left, the last second rounded up; "00:00:00" once over.
  static std::string SetTimerText(float t);

  // "item_timer1" or "item_supplement1": which buff this button stands for.
  std::string m_itemName;
  engine::Ref<engine::Text> m_itemCount;
  engine::Ref<engine::Text> m_timeText;
  float m_time = -1.0f;

 private:
  void ShowCount();
};

}  // namespace game
