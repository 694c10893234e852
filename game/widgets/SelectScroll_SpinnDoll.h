// A plain snapping item picker that reports the tapped current item and stays open.
#pragma once
#include <string>
#include <vector>

#include "game/core/DollBodyType.h"
#include "game/widgets/SelectScroll.h"

namespace game {

class SelectScroll_SpinnDoll : public engine::Cloneable<SelectScroll_SpinnDoll, SelectScroll> {
 public:
  // The strip with an item slot template.
  static SelectScroll_SpinnDoll* Layout(engine::GameObject* parent, const std::string& name);

  // Fills with the codes; the part and the item code are not used.
  void Initialize(const std::vector<int>& codes, Func _func, DollBodyType _type, int _itemCode);
  void OnClick_Empty() { gameObject()->SetActive(false); }
  void Func_MouseUp() override;
};

}  // namespace game
