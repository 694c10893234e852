/*
 * Builds the picker around an item slot and passes a tap on to the callback given at Initialize.
 * Both a choice and a tap beside the picker reset the count on the enclosing screen.
 */
#include "game/kitchen/SelectScroll_Roasting.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/UI_ScrollAddIcon.h"

namespace game {

using engine::GameObject;

SelectScroll_Roasting* SelectScroll_Roasting::Layout(GameObject* parent, const std::string& name) {
  GameObject* holder = GameObject::Create(name + "Template", parent, true);
  Item_UI* slot = Item_UI::Layout(holder, "Item");
  auto* picker = SelectScroll::LayoutAs<SelectScroll_Roasting>(parent, name, slot->gameObject());
  // The holder may go only now, since LayoutAs needs the slot inside it.
  GameObject::Destroy(holder);
  return picker;
}

void SelectScroll_Roasting::RemapReferences(const engine::CloneMap& map) {
  SelectScroll::RemapReferences(map);
  m_addButton = map.Map(m_addButton.get());
}

void SelectScroll_Roasting::Initialize(const std::vector<int>& codes, Func _func) {
  SelectScroll::Initialize(codes, std::move(_func), false);
}

void SelectScroll_Roasting::Func_MouseUp() {
  GameObject* slot = CurrentSlot();
  // A missing slot, an add icon or a slot without an Item_UI reports nothing and leaves the count
  // alone.
  if (!slot || !slot->GetComponent<Item_UI>() || slot->GetComponent<UI_ScrollAddIcon>()) return;
  // The count goes back to 1 before the choice lands, so the reset never empties the basket just filled.
  if (UI_Roasting* screen = GetComponentInParent<UI_Roasting>(true)) screen->Set_Count_Reset();
  if (m_func) m_func(GetSelectItemCode());
}

void SelectScroll_Roasting::OnClick_Empty() {
  if (UI_Roasting* screen = GetComponentInParent<UI_Roasting>(true)) screen->Set_Count_Reset();
  gameObject()->SetActive(false);
}

}  // namespace game
