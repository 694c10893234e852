/*
 * Keeps a thread entry's count in step with the recipe and, on selection, passes the choice to
 * both the thread panel and the doll-making screen. The panel is found at initialization; the
 * screen is looked up from the panel at each selection.
 */
#include "game/doll/Item_SelectScroll_Thread.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/doll/UI_DollMake.h"
#include "game/doll/UI_Doll_ThreatChoose.h"

namespace game {

void Item_SelectScroll_Thread::RemapReferences(const engine::CloneMap& map) {
  Item_SelectScroll::RemapReferences(map);
  m_threadChoose = map.Map(m_threadChoose.get());
}

bool Item_SelectScroll_Thread::Initialize(int itemCode, SelectScroll_Parent* picker) {
  if (!Item_SelectScroll::Initialize(itemCode, picker)) return false;
  if (!m_isInitComponent) {
    m_threadChoose = GetComponentInParent<UI_Doll_ThreatChoose>(true);
    m_isInitComponent = true;
  }
  // The slot view has tinted and outlined the thread already; the picker keeps its outline, with the
  // count over it.
  if (m_textCount) m_textCount->transform()->SetAsLastSibling();
  Refresh();
  return true;
}

void Item_SelectScroll_Thread::Refresh() {
  Item_UI::Refresh();
  if (!m_itemInfo || !m_textCount) return;
  // With 5 held and 2 in the recipe the text reads 3; without a panel nothing counts as used and
  // it reads 5.
  const int use = m_threadChoose ? m_threadChoose->Get_UseItemCount(m_itemInfo->m_iItemCode) : 0;
  m_textCount->text = std::to_string(m_itemInfo->m_iItemCount - use);
}

void Item_SelectScroll_Thread::Selected() {
  Item_SelectScroll::Selected();
  UI_Doll_ThreatChoose* panel = m_threadChoose.get();
  UI_DollMake* screen = panel ? panel->GetComponentInParent<UI_DollMake>(true) : nullptr;
  if (!screen || !m_itemInfo) return;
  const int code = m_itemInfo->m_iItemCode;
  // The recipe changes before the cost text is redrawn, and the previous code is replaced only
  // after the other calls have run.
  screen->Change_Color(panel->Get_CurrentButtonName(), code);
  panel->Change_ButtonState(code);
  screen->Change_CostText();
  panel->Set_PrevItemCode(code);
}

}  // namespace game
