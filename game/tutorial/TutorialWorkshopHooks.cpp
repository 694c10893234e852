/*
 * Moves the doll making and spinning tutorials on when the player does what a step asks. A hook
 * checks the running state and, nearly always, a range of step indexes, and outside these it
 * leaves the tutorial alone. Inside them it may clear the group's guides, point at the next
 * target, and call Play_Tutorial. The thread part of doll making also counts the recipe slots in
 * m_slotIndex, which Guide_Thread, Clear_Thread and Click_Slots share.
 */
#include "game/tutorial/TutorialWorkshopHooks.h"

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Recorder.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/doll/Button_Threat.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollMake.h"
#include "game/hall/AreaManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialTargets.h"
#include "game/tutorial/Tutorial_UI.h"
#include "game/widgets/Item_UI.h"

namespace game {

namespace {
using STATE = TutorialManager::STATE;

// The group numbers serve both the overlay and TutorialTargets::Of_Workshop, where group 3 with
// index 11 is case 311.
constexpr int kDollGroup = 3;
constexpr int kSpinGroup = 7;

// Whether the state's tutorial runs with its next step in [from, to].
bool In(const TutorialManager& t, STATE state, int from, int to) {
  return t.m_isTuto && t.m_state == state && t.m_index >= from && t.m_index <= to;
}
bool In(const TutorialManager& t, STATE state) { return t.m_isTuto && t.m_state == state; }

void Note(const char* hook) { engine::Recorder::Record("TutorialManager", hook); }

void ClearGroup(TutorialManager& t, int group) {
  if (t.m_overlay) t.m_overlay->Clear_Group(group);
}
void On(TutorialManager& t, int group, int index) {
  if (!t.m_overlay) return;
  // An object with a finder follows its live target as screens open and close. One without, such
  // as group 7 index 3, gives an empty finder and is simply turned on.
  if (TutorialTargets::Finder find = TutorialTargets::Of_Workshop(group, index)) t.m_overlay->Point_At(group, index, std::move(find));
  else t.m_overlay->TurnOn_Objs(group, index);
}
void Continue(TutorialManager& t, bool on) {
  if (t.m_overlay) t.m_overlay->Show_Buttons(on, true);
}

// The thread-choice panel's recipe slots, in child order.
std::vector<engine::GameObject*> RecipeSlots() {
  // Looked up anew on each call. Any missing link on the way gives an empty list, and children
  // without a Button_Threat are not counted.
  std::vector<engine::GameObject*> slots;
  UI_Doll* doll = UIManager::instance()->UI_DOLL();
  UI_DollMake* make = doll && doll->m_dollMakeUI ? doll->m_dollMakeUI->GetComponent<UI_DollMake>() : nullptr;
  engine::Transform* root = make && make->m_threatChoose ? make->m_threatChoose->transform()->Find("RecipeSlots") : nullptr;
  if (!root) return slots;
  for (engine::Transform* child : root->children())
    if (child->gameObject()->GetComponent<Button_Threat>()) slots.push_back(child->gameObject());
  return slots;
}
int SlotCount() { return static_cast<int>(RecipeSlots().size()); }
}  // namespace

void TutorialWorkshopHooks::Point_Slot(TutorialManager& t, int slot, int on) {
  if (!t.m_overlay) return;
  const std::vector<engine::GameObject*> slots = RecipeSlots();
  if (slot >= 0 && slot < static_cast<int>(slots.size()))
    if (std::optional<engine::Vector3> at = TutorialTargets::ScreenPoint(slots[slot]))
      t.m_overlay->TurnOn_Objs(kDollGroup, 4, *at, {0.0f, 140.0f, 0.0f});
  // Turned on even when the slot is hidden or out of range; only the placed object 4 depends on
  // the slot's screen point.
  t.m_overlay->TurnOn_Objs(kDollGroup, on);
}

// ---- doll making ----

void TutorialWorkshopHooks::OnClick_DollCreate(TutorialManager& t) {
  Note("OnClick_DollCreate");
  if (!In(t, STATE::dollmake)) return;
  ClearGroup(t, kDollGroup);
  // Objects 1 and 2 share the finder NextPattern, which goes from part to part by itself as
  // patterns are chosen.
  On(t, kDollGroup, 1);
  t.Play_Tutorial();
}

void TutorialWorkshopHooks::OnClick_DollPaperFirst(TutorialManager& t) {
  Note("OnClick_DollPaperFirst");
  if (!In(t, STATE::dollmake, 5, 7)) return;
  ClearGroup(t, kDollGroup);
  On(t, kDollGroup, 2);
  // The step does not advance here; Clear_DollPaper does that, within the same range of 5 to 7.
  if (t.m_overlay) t.m_overlay->Clear_Chat_head(true);
}

void TutorialWorkshopHooks::Clear_DollPaper(TutorialManager& t) {
  Note("Clear_DollPaper");
  if (!In(t, STATE::dollmake, 5, 7)) return;
  ClearGroup(t, kDollGroup);
  On(t, kDollGroup, 2);
  t.Play_Tutorial();
  Continue(t, true);
}

void TutorialWorkshopHooks::Guide_Thread(TutorialManager& t) {
  Note("Guide_Thread");
  if (!In(t, STATE::dollmake, 7, 11)) return;
  // With four slots, indexes 0 to 2 point at their slot with objects 5 to 7; index 3, the last,
  // goes to Clear_Thread, which uses object 8.
  if (t.m_slotIndex >= SlotCount() - 1) {
    Clear_Thread(t);
    return;
  }
  Point_Slot(t, t.m_slotIndex, t.m_slotIndex + 5);
}

void TutorialWorkshopHooks::Clear_Thread(TutorialManager& t) {
  if (!In(t, STATE::dollmake, 7, 11)) return;
  ClearGroup(t, kDollGroup);
  t.Play_Tutorial();
  Continue(t, false);
  t.m_slotIndex += 1;
  const int count = SlotCount();
  // Points at the last slot whatever m_slotIndex says. With four slots the index is now 4 when
  // coming from Guide_Thread, so the next tap makes it 5 and Click_Slots goes on to Clear_Cotton.
  Point_Slot(t, count - 1, count + 4);
}

void TutorialWorkshopHooks::Click_Slots(TutorialManager& t) {
  Note("Click_Slots");
  if (!In(t, STATE::dollmake, 7, 13)) return;
  ClearGroup(t, kDollGroup);
  t.m_slotIndex += 1;
  // The cotton's slot is the last: once every slot was tapped the make button is next.
  if (t.m_slotIndex >= SlotCount()) {
    Clear_Cotton(t);
    return;
  }
  // The slot's picker has opened: the guide waits on it until a thread is chosen.
  On(t, kDollGroup, 4);
}

void TutorialWorkshopHooks::Clear_Cotton(TutorialManager& t) {
  if (!In(t, STATE::dollmake, 8, 13)) return;
  ClearGroup(t, kDollGroup);
  // This finder prefers an open thread picker or list and falls back to the make button, so one
  // guide covers both actions.
  On(t, kDollGroup, 11);
  t.Play_Tutorial();
}

void TutorialWorkshopHooks::OnClick_Create(TutorialManager& t) {
  Note("OnClick_Create");
  if (!In(t, STATE::dollmake, 12, 14)) return;
  ClearGroup(t, kDollGroup);
  t.Play_Tutorial();
}

void TutorialWorkshopHooks::OnClick_Doll(TutorialManager& t) {
  Note("OnClick_Doll");
  if (!In(t, STATE::dollmake, 14, 18)) return;
  ClearGroup(t, kDollGroup);
  On(t, kDollGroup, 13);
  t.Play_Tutorial();
}

void TutorialWorkshopHooks::OnClick_Lock(TutorialManager& t) {
  Note("OnClick_Lock");
  // OnClick_Doll stops at 18, so at step 19 only the lock moves the lesson on.
  if (!In(t, STATE::dollmake, 19, 19)) return;
  ClearGroup(t, kDollGroup);
  t.Play_Tutorial();
  Continue(t, true);
}

// ---- spinning ----

void TutorialWorkshopHooks::Select_Ool(TutorialManager& t) {
  Note("Select_Ool");
  if (In(t, STATE::spinning, 4, 6)) t.Play_Tutorial();
}

void TutorialWorkshopHooks::Select_Thread(TutorialManager& t) {
  Note("Select_Thread");
  if (!In(t, STATE::spinning, 5, 7)) return;
  t.Play_Tutorial();
  // Set after the step has played. Its finder prefers the finished product to the wheel, so the
  // guide changes over once the product shows.
  On(t, kSpinGroup, 4);
}

void TutorialWorkshopHooks::Take_Reward(TutorialManager& t, int itemCode) {
  Note("Take_Reward");
  if (!In(t, STATE::spinning, 5, 8)) return;
  t.Play_Tutorial();
  On(t, kSpinGroup, 3);
  // Has_Group is asked first because the group is then used as an index into m_tutoObjects.
  if (t.m_overlay && t.m_overlay->Has_Group(kSpinGroup))
    if (Item_UI* item = t.m_overlay->m_tutoObjects[kSpinGroup]->GetComponentInChildren<Item_UI>(true)) {
      item->Initialize(itemCode);
      // The count is hidden after Initialize, so that filling in the item can't bring it back.
      if (item->m_textCount) item->m_textCount->gameObject()->SetActive(false);
    }
  AreaManager::instance()->MOVEABLE(false);
  Continue(t, true);
}

void TutorialWorkshopHooks::Select_AllThread(TutorialManager& t) {
  Note("Select_AllThread");
  // Steps 5 and 6 also lie in Select_Doll's range, so there either choice moves the lesson on.
  if (In(t, STATE::spinning_help, 4, 6)) t.Play_Tutorial();
}

void TutorialWorkshopHooks::Select_Doll(TutorialManager& t) {
  Note("Select_Doll");
  if (In(t, STATE::spinning_help, 5, 8)) t.Play_Tutorial();
}

}  // namespace game
