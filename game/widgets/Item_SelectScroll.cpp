/*
 * Extends an item slot so that its taps reach a picker. Initialize draws the item first, then
 * binds the picker; from there both the large button and the slot's own OnClick call the picker's
 * Click_SelectItem.
 */
#include "game/widgets/Item_SelectScroll.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/widgets/SelectScroll_Parent.h"

namespace game {

// The listener number is left out: it belongs to the source's binding, so a copy starts at 0 and
// binds afresh.
Item_SelectScroll::Item_SelectScroll(const Item_SelectScroll& o)
    : engine::Cloneable<Item_SelectScroll, Item_UI>(o), m_iIndex(o.m_iIndex), m_selectScroll2(o.m_selectScroll2),
      m_largeButton(o.m_largeButton) {}

void Item_SelectScroll::RemapReferences(const engine::CloneMap& map) {
  Item_UI::RemapReferences(map);
  m_largeButton = map.Map(m_largeButton.get());
}

bool Item_SelectScroll::Initialize(int itemCode, SelectScroll_Parent* picker) {
  Item_UI::Initialize(itemCode);
  Bind_Picker(picker);
  return true;
}

void Item_SelectScroll::Bind_Picker(SelectScroll_Parent* picker) {
  m_selectScroll2 = picker;
  if (picker && m_largeButton) {
    // A reused slot is bound again; without this removal one tap would reach the picker twice.
    if (m_largeListener) m_largeButton->onClick.RemoveListener(m_largeListener);
    m_largeListener = m_largeButton->onClick.AddListener([this] {
      if (m_selectScroll2) m_selectScroll2->Click_SelectItem(this);
    });
  }
}

void Item_SelectScroll::Refresh() {
  Item_UI::Refresh();
  if (m_itemInfo && m_textCount) m_textCount->text = std::to_string(m_itemInfo->m_iItemCount);
}

std::string Item_SelectScroll::Get_Name() {
  if (m_dollInfo) return m_dollInfo->m_strDollName;
  if (m_itemInfo) return m_itemInfo->m_strKorName;
  return "";
}

void Item_SelectScroll::OnClick() {
  if (m_selectScroll2) {
    m_selectScroll2->Click_SelectItem(this);
    return;
  }
  Item_UI::OnClick();
}

}  // namespace game
