// A pattern in the doll-making screen's pattern picker: centred, it goes straight into the recipe on the
// part its name says.
#pragma once
#include <string>

#include "game/core/DollBodyType.h"
#include "game/widgets/Item_SelectScroll.h"

namespace game {

class UI_DollMake;

class Item_SelectScroll_Paper : public engine::Cloneable<Item_SelectScroll_Paper, Item_SelectScroll> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;

  using Item_SelectScroll::Initialize;
  bool Initialize(int itemCode, SelectScroll_Parent* picker) override;
  // The part a pattern's VariableName names ("_body_", "_head_", "_ear_", "_leg_", "_tail_"); body for none.
  static DollBodyType Get_Type(const std::string& variableName);
  void Selected() override;

  DollBodyType m_type = DollBodyType::body;
  engine::Ref<UI_DollMake> m_ui;
};

}  // namespace game
