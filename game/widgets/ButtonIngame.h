// A button on a world object, pressed through its collider; it clicks only when released over itself.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ButtonIngame : public engine::Cloneable<ButtonIngame> {
 public:
  using Click_Function = std::function<void()>;

  void Set_ClickEvent(Click_Function _func) { m_clickFunc = std::move(_func); }
  void RemapReferences(const engine::CloneMap& map) override;
  void OnMouseDown() override;
  void OnMouseExit() override;
  void OnMouseUp() override;

  Click_Function m_clickFunc;
  engine::Ref<engine::SpriteRenderer> m_sprite;

 private:
  void Tint(float shade);
};

}  // namespace game
