/*
 * Works out which doll part a pattern belongs to from marks in its variable name, then writes the
 * pattern into the recipe. Initialize finds the doll-making screen among the parents and keeps it,
 * so Selected needs no search of its own.
 */
#include "game/doll/Item_SelectScroll_Paper.h"

#include <utility>

#include "engine/core/CloneMap.h"
#include "game/doll/UI_DollMake.h"

namespace game {

void Item_SelectScroll_Paper::RemapReferences(const engine::CloneMap& map) {
  Item_SelectScroll::RemapReferences(map);
  m_ui = map.Map(m_ui.get());
}

bool Item_SelectScroll_Paper::Initialize(int itemCode, SelectScroll_Parent* picker) {
  const bool ok = Item_SelectScroll::Initialize(itemCode, picker);
  m_ui = GetComponentInParent<UI_DollMake>(true);
  return ok;
}

DollBodyType Item_SelectScroll_Paper::Get_Type(const std::string& variableName) {
  static const std::pair<const char*, DollBodyType> kMarks[] = {{"_body_", DollBodyType::body},
                                                                {"_head_", DollBodyType::head},
                                                                {"_ear_", DollBodyType::ear},
                                                                {"_leg_", DollBodyType::leg},
                                                                {"_tail_", DollBodyType::tail}};
  // Table order decides, not position in the name: a name holding both "_tail_" and "_head_" gives
  // head.
  for (const auto& [mark, type] : kMarks) {
    if (variableName.find(mark) != std::string::npos) return type;
  }
  return DollBodyType::body;
}

void Item_SelectScroll_Paper::Selected() {
  // Without an item or a screen the recipe stays as it is, yet the base selection below still
  // runs.
  if (m_itemInfo && m_ui) {
    m_type = Get_Type(m_itemInfo->m_strVariableName);
    m_ui->Set_DollInfo(m_type, m_itemInfo->m_iItemCode);
  }
  Item_SelectScroll::Selected();
}

}  // namespace game
