// The count popup's count control: 1 to 999 items, raised and lowered by two buttons that repeat
// while held, each step asked of the popup first.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class PopupSpinningUI;
class SetCount_EventTrigger;

class PopupSpinning_SetCount : public engine::Component {
 public:
  static constexpr int m_maxCount = 999;

  // Sets the count and redraws; binds the two buttons once.
  void Init(int count);
  void Set_Count_Increase();
  void Set_Count_Decrease();
  // Writes the count and redraws the popup for it.
  void Refresh_Count();
  int Count() const { return m_count; }

  engine::Ref<PopupSpinningUI> m_parent;
  int m_count = 1;
  engine::Ref<engine::Text> m_countText;
  engine::Ref<SetCount_EventTrigger> m_trigger_right;
  engine::Ref<SetCount_EventTrigger> m_trigger_left;

 private:
  bool m_bound = false;
};

}  // namespace game
