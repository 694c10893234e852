/*
 * The fold state is not stored: it is read back from the title's active flag, while the switch
 * state lives in m_isFast.
 */
#include "game/testmode/Test_CustomerEnter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// A missing title counts as folded, so the next toggle unfolds.
bool TitleShown(const engine::Ref<engine::Text>& title) { return title && title->gameObject()->activeSelf(); }
}  // namespace

// Starting counts as a click: a title that is showing gets folded away.
void Test_CustomerEnter::Start() { OnClick_Expend(); }

void Test_CustomerEnter::OnClick_Expend() {
  Set_Expend(!TitleShown(m_title));
  Set_On(m_isFast);
}

void Test_CustomerEnter::Set_Expend(bool isExpend) {
  if (m_imageParent) m_imageParent->SetActive(isExpend);
  if (m_title) m_title->gameObject()->SetActive(isExpend);
}

void Test_CustomerEnter::Set_On(bool isOn) {
  if (m_on) m_on->SetActive(isOn);
  if (m_off) m_off->SetActive(!isOn);
}

void Test_CustomerEnter::OnClick_OnOff() {
  m_isFast = !m_isFast;
  Set_On(m_isFast);
}

}  // namespace game
