// The doll accessory screen's snapping picker of the shelf's saved dolls: a tap on the doll in the
// centre reports its key; closing reports the empty text.
#pragma once
#include <string>
#include <vector>

#include "game/widgets/SelectScroll.h"

namespace game {

class SelectScroll_DollAcc : public engine::Cloneable<SelectScroll_DollAcc, SelectScroll> {
 public:
  // The strip with a doll slot template.
  static SelectScroll_DollAcc* Layout(engine::GameObject* parent, const std::string& name);

  // A slot per key with a saved doll, in the keys' order; the callback gets the chosen key.
  void Initialize(const std::vector<std::string>& keys, Func_doll callback = nullptr);
  // Centres the slot of the key; nothing when no slot has it.
  void Set_Index(const std::string& key);
  void OnClick_Empty();

  void Func_MouseUp() override;

 protected:
  void OnHide() override;
};

}  // namespace game
