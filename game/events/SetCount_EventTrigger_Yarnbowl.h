// Press-and-hold on a yarn-bowl item entry: a tap runs the action once, a hold repeats it every 0.1 s
// from 0.7 s on, and a drag that starts on the entry ends the hold and scrolls the list instead.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class ScrollRect;
}

namespace game {

class SetCount_EventTrigger_Yarnbowl : public engine::Cloneable<SetCount_EventTrigger_Yarnbowl>,
                                       public engine::IPointerDownHandler,
                                       public engine::IPointerUpHandler,
                                       public engine::IBeginDragHandler,
                                       public engine::IDragHandler,
                                       public engine::IEndDragHandler {
 public:
  using SetCount_Event = std::function<void()>;
  static constexpr float m_pointerDownTimer = 0.7f;
  static constexpr float m_termTimer = 0.1f;
  // How far the list may carry the entry between press and release for a tap to count.
  static constexpr float kTapReach = 10.0f;

  void Init_EventTrigger(engine::ScrollRect* scroll, SetCount_Event callback);
  void Update() override;
  void OnDisable() override { Reset_State(); }
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void Reset_State();
  // One frame of a hold, by the plain frame time (tests step it directly).
  void Step(float seconds);

  engine::Ref<engine::ScrollRect> m_selectScroll;
  engine::Vector3 m_pos{};
  float m_time = 0.0f;
  float m_termTime = 0.0f;
  SetCount_Event m_setCount;
  bool m_pointerDown = false;
};

}  // namespace game
