// Stand-in until the collection book is built; then rewritten: a tappable book cell.
// Until then: a tappable book cell, with a selection frame and a grey tint, as the today's-menu list uses it.
#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "game/story/BookItem.h"

namespace engine {
class GameObject;
}

namespace game {

class ButtonBookItem : public engine::Cloneable<ButtonBookItem, BookItem> {
 public:
  // Binds the cell's own button to OnClick_WithTodayMenu (a copied cell binds itself again).
  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;
  // The tap of a today's-menu cell: tells the list its tea, then shows this cell's frame.
  void OnClick_WithTodayMenu();
  void Reset_Select();
  // Greys the cell: the tea cannot be ordered now.
  void Set_ItemTint();
  void Reset_ItemTint();

  engine::Ref<engine::GameObject> m_select;
  // Set by the list that fills the cell.
  std::function<void(int)> m_onTodayMenu;
};

}  // namespace game
