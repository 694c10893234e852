// A selectable that raises onClick when tapped.
#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
 public:
  Event<> onClick;

  // Raises onClick when active and interactable.
  void Press();
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
