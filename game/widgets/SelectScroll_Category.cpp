/*
 * Clears a category bar by unselecting each button it holds, skipping empty entries, and remaps
 * those entries on cloning.
 */
#include "game/widgets/SelectScroll_Category.h"

#include "game/widgets/SelectScroll_CategoryBtn.h"

namespace game {

void SelectScroll_Category::RemapReferences(const engine::CloneMap& map) {
  for (auto& b : m_btns) b = map.Map(b.get());
}

void SelectScroll_Category::Change_UnSelectButtons() {
  for (auto& b : m_btns) {
    if (b) b->Set_Select(false);
  }
}

}  // namespace game
