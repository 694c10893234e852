#include "game/tutorial/TutorialScripts.h"

#include "engine/core/GameObject.h"
#include "game/core/ItemManager.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Doll.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialWorkshopHooks.h"
#include "game/tutorial/Tutorial_UI.h"

namespace game {

namespace {
using STATE = TutorialManager::STATE;

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The small operations the step tables are written in.
struct Steps {
  TutorialManager& t;
  Tutorial_UI* ui;
  int group;
  void ClearBubbles() const {
    if (ui) ui->Clear_Chat();
  }
  void ClearGroup() const {
    if (ui) ui->Clear_Group(group);
  }
  void On(int index) const {
    if (ui) ui->TurnOn_Objs(group, index);
  }
  void Continue(bool on) const {
    if (ui) ui->Show_Buttons(on, true);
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
    areas->MOVEABLE(false);
  }
  // The getting popup of an item the tutorial gave: its title, and the text naming it.
  static void Given(const char* item) {
    if (ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(item))
      PopupManager::instance()->Initiate_GettingPopup("system_0344", "toast_0187", info->m_iItemCode, PopupNotice::POPUP_TYPE::NORMAL);
  }
};
}  // namespace

bool TutorialScripts::Before_Row(TutorialManager& tutorial) {
  const Steps s{tutorial, tutorial.m_overlay, TutorialManager::Group(tutorial.m_state)};
  const int step = tutorial.m_index;
  UI_Main* main = UIManager::instance()->UI_MAIN();
  switch (tutorial.m_state) {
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
          tutorial.m_index += 1;
          return false;
        case 9: s.ClearGroup(); s.On(3); break;
        case 10:
          s.ClearGroup();
          Steps::Given("thread_3");
          s.Continue(false);
          TutorialWorkshopHooks::Point_Slot(tutorial, tutorial.m_slotIndex, tutorial.m_slotIndex + 5);
          break;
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
      if (step >= 4 && step <= 6) s.ClearGroup();
      if (step == 4) s.On(0);
      if (step == 5) s.On(1);
      break;
    case STATE::catch_ool:
      switch (step) {
        case 3: s.ClearBubbles(); s.ClearGroup(); s.On(0); break;
        case 4:
        case 9: s.ClearBubbles(); break;
        case 6: s.ClearBubbles(); s.ClearGroup(); s.On(1); break;
        case 7: s.ClearGroup(); s.ClearBubbles(); break;
        case 10:
        case 11: s.ClearBubbles(); s.On(0); break;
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
      if (step >= 2 && step <= 8) s.ClearGroup();
      if (step == 2) s.On(0);
      if (step == 4) {
        if (main) SetActive(main->m_adventureUI.get(), true);
        s.On(1);
      }
      if (step == 5 || step == 6) {
        s.On(step == 5 ? 2 : 3);
        s.On(5);
      }
      if (step == 7) s.On(4);
      break;
    case STATE::spinning_help:
      switch (step) {
        case 4: s.ClearGroup(); s.On(0); s.Continue(false); break;
        case 5: s.ClearGroup(); s.On(1); s.Continue(false); break;
        case 6: s.ClearGroup(); s.Continue(true); break;
        case 8: s.ClearGroup(); s.On(2); break;
        case 10: s.ClearGroup(); break;
        default: break;
      }
      break;
    case STATE::dollrepair:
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
      if (step == 6) {
        s.On(1);
        s.On(2);
      }
      if (step == 7) s.On(3);
      break;
    }
    default: break;
  }
  return true;
}

void TutorialScripts::After_Row(TutorialManager& tutorial) {
  // From its sixth step on, the repair tutorial's left speaker is the quest man, whoever the row names.
  if (tutorial.m_state == STATE::dollrepair && tutorial.m_index > 6 && tutorial.m_overlay)
    SetActive(tutorial.m_overlay->m_character_L.get(), true);
  if (tutorial.m_state == STATE::dollmake && tutorial.m_index == 2) tutorial.m_slotIndex = 0;
}

}  // namespace game
