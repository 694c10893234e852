// The item picker of the doll-making screen's patterns and threads: opens straight on a given item (the
// shared picker would first settle on the first slot, which would put that item into the recipe), and
// leaves out of its filters what the recipe already uses.
#pragma once
#include <string>

#include "game/widgets/SelectScroll_Item.h"

namespace game {

class DollMakePicker : public engine::Cloneable<DollMakePicker, SelectScroll_Item> {
 public:
  // A picker strip under parent whose slots are T.
  template <class T>
  static DollMakePicker* Layout(engine::GameObject* parent, const std::string& name);

  // The slot of m_startCode (the first when it is not listed) is centred and selected at once.
  void Start_Effect(bool flag) override;
  // The making screen's use of a thread or cotton; patterns are never used up by the recipe.
  int Get_UseItemCount(int itemCode) const override;

  // The item the next opening centres on; 0 for the first slot.
  int m_startCode = 0;

 private:
  static void SwapTemplate(DollMakePicker* picker, engine::GameObject* slot);
};

template <class T>
DollMakePicker* DollMakePicker::Layout(engine::GameObject* parent, const std::string& name) {
  DollMakePicker* picker = SelectScroll_Item::LayoutAs<DollMakePicker>(parent, name);
  SwapTemplate(picker, Item_UI::LayoutAs<T>(picker->gameObject(), "Item")->gameObject());
  return picker;
}

}  // namespace game
