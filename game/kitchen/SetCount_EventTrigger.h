// A count button that repeats while held: a short press raises its event once on release; held, it
// raises the event every tenth of a second from 0.7 seconds on. Hiding the button ends the hold.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class SetCount_EventTrigger : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static constexpr float kHoldDelay = 0.7f;
  static constexpr float kRepeat = 0.1f;

  // Replaces the count callback.
  void Init_EventTrigger(std::function<void()> callback);
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void Update() override;
  void OnDisable() override;

  engine::Event<> m_setCount;

 private:
  bool m_isDown = false;
  float m_held = 0.0f;
  float m_sinceRepeat = 0.0f;
};

}  // namespace game
