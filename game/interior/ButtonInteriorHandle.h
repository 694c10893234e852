// The handle between the interior item shop and the wall, table and coaster shop: it shows one panel,
// hides the other and has the store open that shop.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonInteriorHandle : public engine::Cloneable<ButtonInteriorHandle> {
 public:
  enum class GOTO { WALL = 0, PACKAGE = 1, TABLE = 2 };

  // A labelled button under parent leading to the shop of goTo.
  static ButtonInteriorHandle* Layout(engine::GameObject* parent, const std::string& name, const std::string& labelCode, GOTO goTo);

  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;
  // TABLE: the wall, table and coaster shop; WALL and PACKAGE: the item shop.
  void OnClick();
  void OnClick_PopupLeft();

  engine::Ref<engine::GameObject> m_shopWall;
  engine::Ref<engine::GameObject> m_shopTable;
  GOTO m_goto = GOTO::WALL;
};

}  // namespace game
