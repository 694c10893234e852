// Shows a scroll bar only while the pointer is held inside its area.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class HideScrollBar : public engine::Cloneable<HideScrollBar> {
 public:
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  engine::Ref<engine::GameObject> _bar;
  engine::RectTransform* _rect = nullptr;
};

}  // namespace game
