/*
 * Passes the hiding of the pattern picker to a callback; until Init_EndEffect has stored one,
 * hiding the object does nothing more.
 */
#include "game/doll/UI_DollMake_PaperEnd.h"

#include "engine/core/CloneMap.h"
#include "game/doll/UI_DollMake.h"

namespace game {

void UI_DollMake_PaperEnd::RemapReferences(const engine::CloneMap& map) { m_ui = map.Map(m_ui.get()); }

void UI_DollMake_PaperEnd::Init_EndEffect(End_Func func) {
  m_endFunc = std::move(func);
  m_ui = GetComponentInParent<UI_DollMake>(true);
}

void UI_DollMake_PaperEnd::OnDisable() {
  if (m_endFunc) m_endFunc();
}

}  // namespace game
