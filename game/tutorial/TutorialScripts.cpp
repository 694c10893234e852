/*
 * Switches on the running tutorial's state and step index to stage what surrounds each row of
 * text. Start opens the features a tutorial teaches and moves the view to where it begins.
 * Before_Row prepares guides, bubbles, buttons and screens for one step and tells the caller
 * whether a row follows; After_Row adjusts things once the row is up. Nothing is stored here:
 * progress lives in the TutorialManager passed in, whose index and slot counter these functions
 * also change.
 */
#include "game/tutorial/TutorialScripts.h"

#include "engine/core/GameObject.h"
#include "game/core/ItemManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_Spinning.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/quest/QuestManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialTargets.h"
#include "game/tutorial/TutorialWorkshopHooks.h"
#include "game/tutorial/Tutorial_UI.h"

namespace game {

namespace {
using STATE = TutorialManager::STATE;

// A null object is skipped, so callers can pass a screen's member without checking it first.
void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The small operations the step tables are written in.
struct Steps {
  TutorialManager& t;
  // May be null. The helpers that use it check first, so view moves, grants and popups still
  // happen without an overlay.
  Tutorial_UI* ui;
  // Guide numbers in the step tables count within this group. The -1 of seatclose reaches no
  // helper, because that state has no step actions below.
  int group;
  void ClearBubbles() const {
    if (ui) ui->Clear_Chat();
  }
  void ClearGroup() const {
    if (ui) ui->Clear_Group(group);
  }
  // A guide that rings something to tap follows it; the others show round nothing.
  void On(int index) const {
    if (!ui) return;
    if (TutorialTargets::Finder find = TutorialTargets::Of_Workshop(group, index)) ui->Point_At(group, index, std::move(find));
    else ui->TurnOn_Objs(group, index);
  }
  void Continue(bool on) const {
    // Steps that wait for a tap in the game turn the button off, and a later step has to give it
    // back: plant does so at step 3 and step 4.
    if (ui) ui->Show_Buttons(on, true);
  }
  void Ghost(const char* animation, bool loop) const {
    if (ui) ui->Ghost_Show(animation, loop);
  }
  // A side character's "exit": it leaves the overlay.
  void Exit(bool left) const {
    if (ui) SetActive(left ? ui->m_character_L.get() : ui->m_character_R.get(), false);
  }
  // The view moves with swiping allowed for the move, then swiping is off again.
  static void ViewTo(AreaManager::Area_Flag flag) {
    AreaManager* areas = AreaManager::instance();
    areas->MOVEABLE(true);
    areas->Change_Area(flag);
    // Swiping ends up off even if it was on before the call.
    areas->MOVEABLE(false);
  }
  // The getting popup of an item the tutorial gave: its title, and the text naming it.
  static void Given(const char* item) {
    // An item without info gets no popup, and the step carries on.
    if (ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(item))
      PopupManager::instance()->Initiate_GettingPopup(PopupManager::instance()->GetOutputContext("system_0344"), "toast_0187",
                                                      info->m_iItemCode, PopupNotice::POPUP_TYPE::NORMAL);
  }
};
}  // namespace

// Works from m_state alone, so the state must be set before the call. Where a case both opens a
// feature and moves the view, the opening comes first. UI_MAIN and UI_DOLL may be null here; their
// parts are then left out.
void TutorialScripts::Start(TutorialManager& tutorial) {
  using Flag = AreaManager::Area_Flag;
  using OPEN = QuestManager::OPEN;
  AreaManager* areas = AreaManager::instance();
  QuestManager* quests = QuestManager::instance();
  UIManager* screens = UIManager::instance();
  UI_Main* main = screens->UI_MAIN();
  UI_Doll* doll = screens->UI_DOLL();
  // For plant, roasting and adventure, which play in an area that has to be opened before the view
  // can go there.
  auto openThere = [areas](Flag flag) {
    areas->Open_Area(flag);
    areas->Change_Area(flag);
  };
  switch (tutorial.m_state) {
    case STATE::shop:
      areas->Change_Area(Flag::Hall_First);
      if (main) SetActive(main->m_btnSpecial.get(), true);
      break;
    case STATE::plant: openThere(Flag::Tea_Harvest); break;
    case STATE::penguin:
      quests->Open_Somthing(OPEN::SPECIAL_SHOP);
      areas->Change_Area(Flag::Hall_First);
      SoundManager::instance()->Play_Audio("sfx_clang");
      break;
    case STATE::dollmake:
      quests->Open_Somthing(OPEN::MAKE_DOLL);
      areas->Change_Area(Flag::Doll_Create);
      tutorial.Grant(STATE::dollmake);
      break;
    case STATE::buff:
    case STATE::seatclose: areas->Change_Area(Flag::Hall_First); break;
    case STATE::roasting: openThere(Flag::Tea_Roasting); break;
    case STATE::catch_ool:
      quests->Open_Somthing(OPEN::OOL);
      SoundManager::instance()->Play_Audio("sfx_clang");
      areas->Change_Area(Flag::Hall_First);
      break;
    case STATE::spinning:
    case STATE::spinning_help:
      quests->Open_Somthing(OPEN::SPINNING);
      areas->Change_Area(Flag::Doll_Spnning);
      if (UI_Spinning* spinning = screens->UI_SPINNING()) SetActive(spinning->gameObject(), true);
      // The wheel's screen fills the view; the tray comes back with the main screen at the end.
      if (main) main->Set_InventoryActive(false);
      // Two states share this case, so the grant follows the running state instead of naming one.
      tutorial.Grant(tutorial.m_state);
      break;
    case STATE::adventure:
      // This tutorial plays in Tea_Harvest, so the garden is opened with it, whether or not the
      // plant tutorial has run.
      quests->Open_Somthing(OPEN::HARVEST);
      quests->Open_Somthing(OPEN::ADVENTURE);
      openThere(Flag::Tea_Harvest);
      break;
    case STATE::dollrepair:
      quests->Open_Somthing(OPEN::FIX_DOLL);
      areas->Change_Area(Flag::Doll_Create);
      // Stays open through the lesson until Before_Row hides it at step 6.
      if (doll) SetActive(doll->m_dollFixUI.get(), true);
      break;
    case STATE::dolldeco:
      quests->Open_Somthing(OPEN::DOLL_DECO);
      areas->Change_Area(Flag::Doll_Create);
      if (doll) doll->Refresh();
      break;
    // Nothing to prepare. With every state listed and no default, a compiler can warn when a new
    // state is left out.
    case STATE::start: break;
  }
}

// Returns true when the row at m_index should be shown next, false when the step is already dealt
// with. Within a step ClearGroup comes before On, since clearing afterwards would remove the
// guides just shown.
bool TutorialScripts::Before_Row(TutorialManager& tutorial) {
  const Steps s{tutorial, tutorial.m_overlay, TutorialManager::Group(tutorial.m_state)};
  const int step = tutorial.m_index;
  UI_Main* main = UIManager::instance()->UI_MAIN();
  switch (tutorial.m_state) {
    case STATE::plant:
      switch (step) {
        case 3:
        case 17:
          // The sign board in the workshop: closing the shop first, opening it again at the end.
          Steps::ViewTo(AreaManager::Area_Flag::Doll_Create);
          if (step == 3) s.Exit(false);
          s.ClearBubbles();
          s.ClearGroup();
          s.On(7);
          s.Continue(false);
          break;
        case 4:
          s.Continue(true);
          s.ClearBubbles();
          Steps::ViewTo(AreaManager::Area_Flag::Tea_Harvest);
          s.ClearGroup();
          // Granted on reaching the garden, not in Start as for dollmake and the spinning states,
          // and ahead of the planting at step 6.
          tutorial.Grant(STATE::plant);
          break;
        case 6:
        case 8:
          // A pot, its soil and a seed on the place; then its first water.
          s.Continue(false);
          s.ClearGroup();
          s.On(1);
          s.On(2);
          break;
        case 12:
        case 15:
          s.Continue(false);
          s.ClearGroup();
          s.On(3);
          s.On(6);
          break;
        // A step without a case changes nothing here, so guides and buttons carry over from the
        // step before.
        default: break;
      }
      break;
    case STATE::penguin:
      if (step == 4 || step == 8 || step == 10 || step == 13 || step == 16) s.ClearBubbles();
      break;
    case STATE::dollmake:
      switch (step) {
        case 3: s.Exit(true); s.ClearBubbles(); break;
        case 5:
          // The step waits for the create button; it shows no line of its own.
          s.ClearBubbles();
          s.Exit(false);
          s.On(0);
          s.Continue(false);
          // No row is shown, so the index is advanced here: 5 becomes 6, and the next call goes on
          // with step 6 instead of repeating this one.
          tutorial.m_index += 1;
          return false;
        case 9: s.ClearGroup(); s.On(3); break;
        case 10:
          s.ClearGroup();
          Steps::Given("thread_3");
          s.Continue(false);
          // Continues from the slot reached so far: slot 0 passes 0 and 5, slot 1 passes 1 and 6.
          TutorialWorkshopHooks::Point_Slot(tutorial, tutorial.m_slotIndex, tutorial.m_slotIndex + 5);
          break;
        // Presses the popup's right button on the player's behalf, then restores the continue
        // button that step 10 turned off.
        case 13: PopupManager::instance()->OnClick_RightBox(); s.Continue(true); break;
        case 16: Steps::Given("item_dolllocker"); s.ClearBubbles(); break;
        case 17: s.ClearBubbles(); s.Exit(false); s.Continue(false); s.On(12); break;
        default: break;
      }
      break;
    case STATE::buff:
      switch (step) {
        case 2: s.ClearGroup(); s.On(0); break;
        case 3: s.Exit(true); s.ClearGroup(); s.On(1); s.ClearBubbles(); Steps::ViewTo(AreaManager::Area_Flag::Doll_Create); break;
        case 4: s.ClearGroup(); break;
        default: break;
      }
      break;
    case STATE::roasting:
      // Clearing on all three steps leaves guide 0 at step 4, guide 1 at step 5 and none at step
      // 6.
      if (step >= 4 && step <= 6) s.ClearGroup();
      if (step == 4) s.On(0);
      if (step == 5) s.On(1);
      break;
    case STATE::catch_ool:
      switch (step) {
        case 3: s.ClearBubbles(); s.ClearGroup(); s.Ghost("Downy_Idle", true); break;
        case 4:
        case 9: s.ClearBubbles(); break;
        case 6: s.ClearBubbles(); s.ClearGroup(); s.On(1); break;
        case 7: s.ClearGroup(); s.ClearBubbles(); break;
        case 10: s.ClearBubbles(); s.Ghost("Downy_hit", true); break;
        // Plays once, while the idle and hit animations loop until replaced.
        case 11: s.ClearBubbles(); s.Ghost("Downy_catch", false); break;
        default: break;
      }
      break;
    case STATE::spinning:
      switch (step) {
        case 2: s.ClearGroup(); s.On(0); break;
        case 4: s.ClearGroup(); s.On(1); s.Continue(false); break;
        case 5: s.ClearGroup(); s.On(2); s.Continue(false); break;
        case 6: s.ClearGroup(); s.Continue(false); break;
        case 9: s.ClearGroup(); break;
        default: break;
      }
      break;
    case STATE::adventure:
      // Steps 3 and 8 only clear, which takes down the guides of steps 2 and 7.
      if (step >= 2 && step <= 8) s.ClearGroup();
      if (step == 2) s.On(0);
      if (step == 4) {
        if (main) SetActive(main->m_adventureUI.get(), true);
        s.On(1);
      }
      if (step == 5 || step == 6) {
        s.On(step == 5 ? 2 : 3);
        // Guide 5 belongs to both steps but is cleared on entering each, so it is turned on again:
        // step 5 shows 2 and 5, step 6 shows 3 and 5.
        s.On(5);
      }
      if (step == 7) s.On(4);
      break;
    case STATE::spinning_help:
      switch (step) {
        case 4: s.ClearGroup(); s.On(0); s.Continue(false); break;
        case 5: s.ClearGroup(); s.On(1); s.Continue(false); break;
        // Gives continue back after steps 4 and 5 held it; the spinning state keeps it off at its
        // own step 6.
        case 6: s.ClearGroup(); s.Continue(true); break;
        case 8: s.ClearGroup(); s.On(2); break;
        case 10: s.ClearGroup(); break;
        default: break;
      }
      break;
    case STATE::dollrepair:
      // Guide 0 stays up from step 1 until step 4 swaps it for guides 1 and 2, which last until
      // step 6.
      if (step == 1 || step == 4) s.ClearGroup();
      if (step == 1) s.On(0);
      if (step == 4) {
        s.On(1);
        s.On(2);
      }
      if (step == 6) {
        s.ClearGroup();
        if (UI_Doll* doll = UIManager::instance()->UI_DOLL()) SetActive(doll->m_dollFixUI.get(), false);
      }
      break;
    // The braces are required: without them the default label would jump past the initialisation
    // of doll.
    case STATE::dolldeco: {
      UI_Doll* doll = UIManager::instance()->UI_DOLL();
      if (step == 1 && doll) {
        SetActive(doll->m_shelf.get(), false);
        doll->TurnOn_DecoShop();
      }
      if (step >= 4 && step <= 8) s.ClearGroup();
      if (step == 4) s.On(0);
      if (step == 5) {
        StoreManager::instance()->Open_DollDeco();
        s.On(1);
        if (doll) doll->Refresh();
      }
      // Guide 1 is repeated from step 5 because the clear above has just removed it.
      if (step == 6) {
        s.On(1);
        s.On(2);
      }
      if (step == 7) s.On(3);
      break;
    }
    // start, shop and seatclose land here: no preparation, but their row is still due.
    default: break;
  }
  return true;
}

// m_index is read as the next step to show, so a test for 2 means that step 1 is done, and one for
// above 6 starts once step 6 is.
void TutorialScripts::After_Row(TutorialManager& tutorial) {
  // From its sixth step on, the repair tutorial's left speaker is the quest man, whoever the row names.
  if (tutorial.m_state == STATE::dollrepair && tutorial.m_index > 6 && tutorial.m_overlay)
    tutorial.m_overlay->Show_Character(true, "QuestMan", "");
  // Step 10 reads this counter, so it is reset early; a value left by an earlier play would point
  // at the wrong slot.
  if (tutorial.m_state == STATE::dollmake && tutorial.m_index == 2) tutorial.m_slotIndex = 0;
}

}  // namespace game
