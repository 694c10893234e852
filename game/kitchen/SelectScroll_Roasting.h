// The roasting screen's snapping picker of roasting materials: a tap on the current item reports it
// and puts the roasting count back to 1; the picker stays open for the screen to close.
#pragma once
#include <string>
#include <vector>

#include "game/widgets/SelectScroll.h"

namespace game {

class SelectScroll_Roasting : public engine::Cloneable<SelectScroll_Roasting, SelectScroll> {
 public:
  // The strip with an item slot template.
  static SelectScroll_Roasting* Layout(engine::GameObject* parent, const std::string& name);

  void RemapReferences(const engine::CloneMap& map) override;
  void Initialize(const std::vector<int>& codes, Func _func);
  // Bound to the area around the picker: the roasting count back to 1; hides.
  void OnClick_Empty();
  void Func_MouseUp() override;

  // An add slot template; the roasting picker adds none.
  engine::Ref<engine::GameObject> m_addButton;
};

}  // namespace game
