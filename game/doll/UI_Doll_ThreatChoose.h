// The doll-making screen's thread panel: the six recipe slots, the pointer under the tapped one and the
// thread picker it opens, which remembers the thread last chosen.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/widgets/SelectScroll_Parent.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Button_Threat;
class SelectScroll_Item;
class UI_DollMake;

class UI_Doll_ThreatChoose : public engine::Cloneable<UI_Doll_ThreatChoose> {
 public:
  void RemapReferences(const engine::CloneMap& map) override;

  // Empties every slot, then binds the part slots to the thread codes without changing their looks.
  void Init_Slots(int head, int body, int tail, int leg, int ear);
  // Opens the thread picker for the slot, centred on its item, else the last chosen, else the first.
  void Init_Scroll(const std::vector<int>& codes, engine::GameObject* slot, int itemCode, SelectScroll_Parent::Func func);
  // The filter tabs of a part slot; none for cotton.
  void Set_Category(const std::string& slotName);
  static std::string Get_SubCategory(const std::string& slotName);
  std::string Get_CurrentButtonName() const;
  std::string Get_CurrentButtonCategory() const;
  void Change_ButtonState(int code);
  void Change_Icon();
  void Set_PrevItemCode(int code);
  // The recipe's use of the code in a making screen, 0 elsewhere.
  int Get_UseItemCount(int code) const;
  void Change_tailPos(float x);
  // A slot tap first: the part buttons back (making screen) and the thread picker away.
  void OnClick_Empty();
  // Every slot under the slot root.
  std::vector<Button_Threat*> Slots() const;

  engine::GameObject* CurrentButton() const { return m_currentButton.get(); }
  void CurrentButton(engine::GameObject* slot) { m_currentButton = slot; }

  engine::Ref<engine::GameObject> m_slotRoot;
  engine::Ref<SelectScroll_Item> m_scroll2;
  engine::Ref<engine::GameObject> m_scroll;
  engine::Ref<engine::GameObject> m_tail;
  engine::Ref<engine::GameObject> m_currentButton;
  int m_prevItemCode = 0;
  bool m_canReset_Prev = true;

 private:
  UI_DollMake* Screen() const;
  Button_Threat* Current() const;
};

}  // namespace game
