/*
 * Moves the garden tutorial on as the player taps the sign board, pots and lamp. Nearly all hooks
 * record their call, return unless the plant state is running and m_index fits, then clear group
 * 2's pointers and call Play_Tutorial for the next line. The overlay is optional for most of them,
 * so the script advances even without one. The bool hooks tell the caller whether the tap counted
 * for the tutorial.
 */
#include "game/tutorial/TutorialGardenHooks.h"

#include "engine/core/Recorder.h"
#include "game/core/UIManager.h"
#include "game/garden/UI_Harvest.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialTargets.h"
#include "game/tutorial/Tutorial_UI.h"

namespace game {

namespace {
using STATE = TutorialManager::STATE;

// A garden guide rings the real thing to tap (the picker's card, the lamp's items) while it shows.
void Guide(Tutorial_UI& ui, int index) {
  if (TutorialTargets::Finder find = TutorialTargets::Of_Workshop(2, index)) ui.Point_At(2, index, std::move(find));
  else ui.TurnOn_Objs(2, index);
}
}  // namespace

// A sign-board tap inside the window of garden steps [from, to] shows the next step.
bool TutorialGardenHooks::SignStep(TutorialManager& t, const char* hook, int from, int to, bool continueOn) {
  // Recorded ahead of the guard, so a tap outside the window still leaves a record.
  engine::Recorder::Record("TutorialManager", hook);
  // Both ends are inclusive: with from 10 and to 20, an m_index of 10 or 20 passes and 21 is
  // refused.
  if (!t.Is(STATE::plant) || t.m_index < from || t.m_index > to) return false;
  t.Play_Tutorial();
  if (continueOn && t.m_overlay) t.m_overlay->Show_Buttons(true, true);
  return true;
}

// The lamp's choice closes as the item is used, and the step moves on.
void TutorialGardenHooks::LampStep(TutorialManager& t) {
  if (UI_Harvest* garden = UIManager::instance()->UI_HARVEST()) garden->OnClick_Lamp();
  if (t.m_overlay) {
    t.m_overlay->Clear_Group(2);
    t.m_overlay->Show_Buttons(true, true);
  }
  t.Play_Tutorial();
}

// Only clears the pointers and claims the tap; the step itself advances in After_Sign, which has
// the same upper bound of 4.
bool TutorialGardenHooks::OnClick_Sign(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "OnClick_Sign");
  if (!t.Is(STATE::plant) || t.m_index > 4) return false;
  if (t.m_overlay) t.m_overlay->Clear_Group(2);
  return true;
}

void TutorialGardenHooks::After_Sign(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "After_Sign");
  if (t.Is(STATE::plant) && t.m_index <= 4) t.Play_Tutorial();
}

// The windows overlap, so m_index alone doesn't pick the hook: at 18 all three accept, at 21 only
// the two fast ones do.
bool TutorialGardenHooks::OnClick_Sign_Play(TutorialManager& t) { return SignStep(t, "OnClick_Sign_Play", 10, 20, false); }
bool TutorialGardenHooks::OnClick_Sign_Fast(TutorialManager& t) { return SignStep(t, "OnClick_Sign_Fast", 15, 21, true); }
bool TutorialGardenHooks::OnClick_Sign_Fast2(TutorialManager& t) { return SignStep(t, "OnClick_Sign_Fast2", 17, 21, true); }

// Swaps the pointer without advancing the script, at whatever garden step is current.
void TutorialGardenHooks::OnClick_Plus(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "OnClick_Plus");
  if (!t.Is(STATE::plant) || !t.m_overlay) return;
  t.m_overlay->Clear_Group(2);
  Guide(*t.m_overlay, 2);
}

void TutorialGardenHooks::Clear_Plant(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "Clear_Plant");
  if (!t.Is(STATE::plant) || t.m_index < 4 || t.m_index > 7) return;
  if (t.m_overlay) {
    t.m_overlay->Clear_Group(2);
    t.m_overlay->Show_Buttons(true, true);
  }
  t.Play_Tutorial();
}

void TutorialGardenHooks::OnClick_Care(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "OnClick_Care");
  if (!t.Is(STATE::plant) || t.m_index > 9) return;
  if (t.m_overlay) {
    t.m_overlay->Clear_Group(2);
    t.m_overlay->Show_Buttons(true, true);
  }
  t.Play_Tutorial();
}

void TutorialGardenHooks::OnClick_Buff(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "OnClick_Buff");
  if (!t.Is(STATE::plant) || !t.m_overlay) return;
  // At 15 or 16 the tap only moves the pointer to object 8; the script waits for a later hook.
  // From 9 to 14 it rings objects 4 and 5 and advances. Any other index leaves pointers and
  // buttons untouched.
  if (t.m_index == 15 || t.m_index == 16) {
    t.m_overlay->Clear_Group(2);
    Guide(*t.m_overlay, 8);
  } else if (t.m_index >= 9 && t.m_index <= 14) {
    t.m_overlay->Clear_Group(2);
    Guide(*t.m_overlay, 4);
    Guide(*t.m_overlay, 5);
    t.Play_Tutorial();
  } else {
    return;
  }
  t.m_overlay->Show_Buttons(false, true);
}

void TutorialGardenHooks::OnClick_TimeBuff(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "OnClick_TimeBuff");
  if (!t.Is(STATE::plant)) return;
  LampStep(t);
}

void TutorialGardenHooks::OnClick_Suppliment(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "OnClick_Suppliment");
  // The first index accepted is 16; OnClick_TimeBuff has no such bound.
  if (!t.Is(STATE::plant) || t.m_index <= 15) return;
  LampStep(t);
}

}  // namespace game
