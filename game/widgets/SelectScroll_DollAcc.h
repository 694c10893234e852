// The doll accessory screen's snapping picker of the shelf's saved dolls: the screen loads the doll
// in the centre, and a tap on it keeps that doll and closes the picker.
#pragma once
#include <string>
#include <vector>

#include "game/widgets/SelectScroll.h"

namespace game {

class SelectScroll_DollAcc : public engine::Cloneable<SelectScroll_DollAcc, SelectScroll> {
 public:
  // The strip with a doll slot template.
  static SelectScroll_DollAcc* Layout(engine::GameObject* parent, const std::string& name);

  // A slot per key with a saved doll, in the keys' order; no callback.
  void Initialize(const std::vector<std::string>& keys);
  void OnClick_Empty();

  void Func_First() override { Func_Center(m_currentIndex); }
  void Func_Center(int i) override;
  void Func_MouseUp() override;

 private:
  // Destroys the old slots, shows the picker at slot 0 and adds a doll slot per saved key.
  void FillDolls(const std::vector<std::string>& keys, bool forRepair);
};

}  // namespace game
