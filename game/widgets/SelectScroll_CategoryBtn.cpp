/*
 * Colours one category button and, on a press, has its bar clear the listed buttons before
 * lighting itself.
 */
#include "game/widgets/SelectScroll_CategoryBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/widgets/SelectScroll_Category.h"

namespace game {

void SelectScroll_CategoryBtn::RemapReferences(const engine::CloneMap& map) {
  m_image = map.Map(m_image.get());
  m_icon = map.Map(m_icon.get());
}

void SelectScroll_CategoryBtn::Set_Select(bool isSelect) {
  if (m_image) m_image->color = isSelect ? Constant::g_colMain : Constant::g_colRealWhite;
  if (m_icon) m_icon->color = isSelect ? Constant::g_colRealWhite : Constant::g_colGrey;
}

void SelectScroll_CategoryBtn::OnClick_Button() {
  // The bar has to go first: it unselects its whole list, and run afterwards it would undo this
  // button's own selection.
  if (auto* bar = GetComponentInParent<SelectScroll_Category>(true)) bar->Change_UnSelectButtons();
  Set_Select(true);
}

}  // namespace game
