// The repair screen's snapping picker of dolls to repair: saved dolls and doll items drawn for
// repair; a tap on a doll opens the screen's thread choice and closes the picker.
#pragma once
#include <string>
#include <vector>

#include "game/core/DollBodyType.h"
#include "game/widgets/SelectScroll.h"

namespace game {

class SelectScroll_DollFix : public engine::Cloneable<SelectScroll_DollFix, SelectScroll> {
 public:
  // The strip with a doll slot template.
  static SelectScroll_DollFix* Layout(engine::GameObject* parent, const std::string& name);

  // A repair slot per key with a saved doll, then one per doll item code; no callback.
  void Initialize(const std::vector<std::string>& keys, const std::vector<int>& codes);
  // Fills with the codes and jumps to the slot of _itemCode (the first when it is not listed).
  void Initialize(const std::vector<int>& codes, Func _func, DollBodyType _type, int _itemCode);
  // Bound to the area around the picker: shows the repair screen's thread choice; hides.
  void OnClick_Empty();

  void Func_MouseUp() override;
};

}  // namespace game
