// The repair screen's add icon: lists the worn special dolls of the shelves and the owned Repair items
// in the screen's picker and hands the choice to the screen.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class SelectScroll_DollFix;
class UI_DollFix;

class UI_DollFix_ChooseDoll : public engine::Cloneable<UI_DollFix_ChooseDoll> {
 public:
  void Awake() override { Init_Component(); }
  void RemapReferences(const engine::CloneMap& map) override;

  // Finds the screen when none was set and binds the picker's callbacks, once.
  void Init_Component();
  // The worn special dolls and the owned Repair items; false, with the toast, when there are none.
  bool Init();
  // The add icon: the thread-choice area gives way to the picker.
  void OnClick_AddIcon();
  void Select_Doll(const std::string& key);
  void Select_Doll(int itemCode);
  // The picker has gone: the thread-choice area shows again.
  void End_Func();

  engine::Ref<UI_DollFix> m_ui;
  bool m_isInit = false;
  std::vector<std::string> m_currentCodeList;
  std::vector<int> m_currentItemList;
  engine::Ref<SelectScroll_DollFix> m_scroll;
};

}  // namespace game
