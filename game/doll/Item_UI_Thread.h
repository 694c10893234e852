// A thread or cotton in the older thread list: what is left beyond the recipe's use, or, with nothing
// left, a greyed thread and an add icon that leads to the shops selling it.
#pragma once
#include "engine/core/Object.h"
#include "game/widgets/Item_UI.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Item_UI_Thread : public engine::Cloneable<Item_UI_Thread, Item_UI> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;

  using Item_UI::Initialize;
  // Always true.
  bool Initialize(int itemCode, SelectScroll* scroll) override;
  void OnClick_Add();
  bool CanSelect() const { return m_canSelect; }

  engine::Ref<engine::GameObject> m_addIcon;
  bool m_canSelect = false;
};

}  // namespace game
