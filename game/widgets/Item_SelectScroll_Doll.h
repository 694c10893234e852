// One slot of the doll picker: a doll item drawn from its paper parts, or a saved doll.
#pragma once
#include <string>

#include "game/widgets/Item_SelectScroll.h"

namespace game {

class SelectScroll_ItemDoll;

class Item_SelectScroll_Doll : public engine::Cloneable<Item_SelectScroll_Doll, Item_SelectScroll> {
 public:
  // A doll slot: the slot tree plus the doll view "DollSpine"; its own button confirms.
  static Item_SelectScroll_Doll* Layout(engine::GameObject* parent, const std::string& name);

  Item_SelectScroll_Doll() = default;
  Item_SelectScroll_Doll(const Item_SelectScroll_Doll& o);
  void RemapReferences(const engine::CloneMap& map) override;

  using Item_SelectScroll::Initialize;
  // Draws a doll item; always true.
  bool Initialize(int itemCode, SelectScroll_ItemDoll* picker);
  // Draws the saved doll under the key; false (nothing drawn) when there is none or it is empty.
  bool Initialize(const std::string& key, SelectScroll_ItemDoll* picker);

  engine::Ref<SelectScroll_ItemDoll> m_dollScroll;
  engine::Ref<engine::GameObject> m_spine;
  engine::Ref<engine::Button> m_button;

 private:
  void BindConfirm();
  int m_confirmListener = 0;
};

}  // namespace game
