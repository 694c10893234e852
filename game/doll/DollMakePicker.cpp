/*
 * Centres the strip on a wanted slot, selects that slot's item, and repeats the centring once the
 * frame has ended. m_startCode has to be set before Start_Effect, which is where it is read. Use
 * counts come from the UI_DollMake above the picker, and without one they are 0.
 */
#include "game/doll/DollMakePicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Scrollbar.h"
#include "game/doll/UI_DollMake.h"

namespace game {

void DollMakePicker::SwapTemplate(DollMakePicker* picker, engine::GameObject* slot) {
  if (picker->m_itemObject) engine::GameObject::Destroy(picker->m_itemObject.get());
  slot->SetActive(false);
  picker->m_itemObject = slot;
}

namespace {
// The strip's layout settles at the end of the frame; the centred slot is put back in the middle then.
engine::Routine Recentre(DollMakePicker* self, engine::Ref<DollMakePicker> alive, int index) {
  co_await engine::WaitEndOfFrame();
  // The picker may be destroyed during the wait, so alive is tested before the bare self pointer
  // is touched.
  if (!alive) co_return;
  // A running animation keeps its own position.
  if (self->m_scrollbar && !self->m_isAnimate) self->m_scrollbar->setValue(self->ValueOf(index));
}
}  // namespace

void DollMakePicker::Start_Effect(bool /*flag*/) {
  int index = m_startCode > 0 ? Find_Index(m_startCode) : 0;
  if (index < 0) index = 0;
  MoveDirectIndex(index);
  m_isAnimate = false;
  SetText();
  Set_ItemSelected(Selected_Item());
  m_init = true;
  if (gameObject()->activeInHierarchy()) StartCoroutine(Recentre(this, this, index), "Recentre");
}

int DollMakePicker::Get_UseItemCount(int itemCode) const {
  if (m_strSubCategory == "paper") return 0;
  const UI_DollMake* screen = GetComponentInParent<UI_DollMake>(true);
  return screen ? screen->Get_CurrentUseItemCount(itemCode) : 0;
}

}  // namespace game
