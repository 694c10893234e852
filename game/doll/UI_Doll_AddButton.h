// One part button of the doll-making screen: opens the pattern picker on the owned patterns of its
// part, and shows whether the part has a pattern (add or check look).
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/core/DollBodyType.h"
#include "game/core/ItemManager.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class DollMakePicker;
class UI_DollMake;

class UI_Doll_AddButton : public engine::Cloneable<UI_Doll_AddButton> {
 public:
  // The doll part a pattern is for.
  using BODY_TYPE = DollBodyType;
  enum class BUTTON_STATE { CHOOSE = 0, CONFIRM = 1 };

  void RemapReferences(const engine::CloneMap& map) override;

  // The owned patterns of the part (category "doll", sub-category "paper", SubInfo the part's name).
  void Init(BODY_TYPE type);
  // The tap: every button back to choosing, the thread panel away, the pattern picker opened.
  void OnClick_AddIcon();
  // The pattern picker's callback; codes below 1 (a close without a choice) are ignored.
  void Set_Paper(int code);
  // The add look, or the check look when the part has a pattern.
  void ChangeStates_Choose();
  void ChangeStates_Check();

  // The part's name as the catalogue's SubInfo says it ("head", "body"...).
  static const char* PartName(BODY_TYPE type);

  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Image> m_base;
  BODY_TYPE m_type = BODY_TYPE::body;
  BUTTON_STATE m_state = BUTTON_STATE::CHOOSE;
  std::vector<int> m_currentTypeCodeList;
  ItemManager::ItemInfo* m_itemInfo = nullptr;
  engine::Ref<DollMakePicker> m_scroll;

 private:
  UI_DollMake* Screen() const;
  void Look(const char* icon, engine::Color colour);
};

}  // namespace game
