/*
 * Shows a thread entry by what the current recipe leaves of it, asking the doll-making screen
 * above the scroll for the amount in use. Tapping the add icon reuses the pattern entry's shop
 * opening.
 */
#include "game/doll/Item_UI_Thread.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/doll/Item_UI_Paper.h"
#include "game/doll/UI_DollMake.h"
#include "game/widgets/SelectScroll.h"

namespace game {

void Item_UI_Thread::RemapReferences(const engine::CloneMap& map) {
  Item_UI::RemapReferences(map);
  m_addIcon = map.Map(m_addIcon.get());
}

bool Item_UI_Thread::Initialize(int itemCode, SelectScroll* scroll) {
  Item_UI::Initialize(itemCode, scroll);
  if (m_spriteIcon) m_spriteIcon->gameObject()->SetActive(false);
  const UI_DollMake* screen = scroll ? scroll->GetComponentInParent<UI_DollMake>(true) : nullptr;
  const int count = m_itemInfo ? m_itemInfo->m_iItemCount : 0;
  // Holding 3 with 3 in the recipe leaves 0, so the add icon shows although the player owns some.
  // Without a scroll or screen, the full count is left.
  const int left = count - (screen ? screen->Get_CurrentUseItemCount(itemCode) : 0);
  m_canSelect = left >= 1;
  if (m_addIcon) m_addIcon->SetActive(!m_canSelect);
  if (m_textCount) {
    m_textCount->gameObject()->SetActive(m_canSelect);
    if (m_canSelect) m_textCount->text = std::to_string(left);
  }
  if (!m_canSelect && m_sprite) m_sprite->color.a = 0.5f;
  return true;
}

void Item_UI_Thread::OnClick_Add() { Item_UI_Paper::OpenShops(m_itemInfo); }

}  // namespace game
