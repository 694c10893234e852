// An empty slot of the set list: a tap offers to save the current interior there.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SaveCustomInteriorController;

class CustomInteriorSlot_Null : public engine::Cloneable<CustomInteriorSlot_Null> {
 public:
  static CustomInteriorSlot_Null* Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size);

  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;

  void Init_Null();
  void OnClick_Add();

  SaveCustomInteriorController* m_saveCustomInteriorController = nullptr;
  engine::Ref<engine::Text> m_text;
};

}  // namespace game
