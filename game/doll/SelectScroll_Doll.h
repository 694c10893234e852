// The doll-making screen's snapping picker of paper patterns for one doll part: previews patterns
// the player does not own yet, and a tap on the current one previews it and ends the choosing.
#pragma once
#include <string>
#include <vector>

#include "game/core/ItemManager.h"
#include "game/core/DollBodyType.h"
#include "game/widgets/SelectScroll.h"

namespace game {

class UI_DollMake;

class SelectScroll_Doll : public engine::Cloneable<SelectScroll_Doll, SelectScroll> {
 public:
  // The strip with a paper slot template and an add slot template ("AddButton").
  static SelectScroll_Doll* Layout(engine::GameObject* parent, const std::string& name);

  void RemapReferences(const engine::CloneMap& map) override;

  // Fills with every code and the pattern shop's add slot, and jumps to the slot of _itemCode (the
  // first slot when it is not listed).
  void Initialize(const std::vector<int>& codes, Func _func, DollBodyType _type, int _itemCode);
  // The item of the current slot when it is a paper pattern slot, else none.
  ItemManager::ItemInfo* Get_DollInfo() const;
  // Bound to the area around the picker: the doll-making screen goes back to choosing; hides.
  void OnClick_Empty();

  void Func_First() override { Func_Center(m_currentIndex); }
  void Func_Center(int i) override;
  void Func_CenterSound() override;
  void Func_MouseUp() override;

  DollBodyType m_type = DollBodyType::ear;
  engine::Ref<engine::GameObject> m_addButton;

 private:
  UI_DollMake* DollMakeParent() const;
};

}  // namespace game
