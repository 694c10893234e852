/*
 * Builds a picker around an item slot template and passes the codes on to SelectScroll.
 * Func_MouseUp reports the current slot's code through m_func without hiding the picker.
 */
#include "game/widgets/SelectScroll_SpinnDoll.h"

#include "engine/core/GameObject.h"
#include "game/widgets/Item_UI.h"
#include "game/widgets/UI_ScrollAddIcon.h"

namespace game {

using engine::GameObject;

SelectScroll_SpinnDoll* SelectScroll_SpinnDoll::Layout(GameObject* parent, const std::string& name) {
  GameObject* holder = GameObject::Create(name + "Template", parent, true);
  Item_UI* slot = Item_UI::Layout(holder, "Item");
  auto* picker = SelectScroll::LayoutAs<SelectScroll_SpinnDoll>(parent, name, slot->gameObject());
  // The holder must outlast the LayoutAs call, which takes its child slot as the template.
  GameObject::Destroy(holder);
  return picker;
}

void SelectScroll_SpinnDoll::Initialize(const std::vector<int>& codes, Func _func, DollBodyType /*_type*/,
                                        int /*_itemCode*/) {
  SelectScroll::Initialize(codes, std::move(_func), false);
}

void SelectScroll_SpinnDoll::Func_MouseUp() {
  GameObject* slot = CurrentSlot();
  // Without a current item slot, or on an add slot, nothing is reported.
  if (!slot || !slot->GetComponent<Item_UI>() || slot->GetComponent<UI_ScrollAddIcon>()) return;
  if (m_func) m_func(GetSelectItemCode());
}

}  // namespace game
