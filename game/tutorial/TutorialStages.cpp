/*
 * Plays the opening tutorial as a table of stages: Run takes stages 0 to 7 and hands higher ones
 * to Run_Hall, which hands 21 and up to Run_Kitchen. A stage mostly says a line and switches
 * movement, the catcher, covers and guides on the Tutorial it is given. These switches stay as
 * they are until another stage changes them, so a stage depends on those before it. Where the
 * player has to act, m_canNext_tuto is often set false, and a later stage sets it true again.
 */
#include "game/tutorial/TutorialStages.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/tutorial/Tutorial.h"

namespace game {

using Flag = AreaManager::Area_Flag;

namespace {
void SetActive(engine::GameObject* go, bool on) {
  // A missing scene object is skipped, so the rest of the stage still runs.
  if (go) go->SetActive(on);
}
}  // namespace

void TutorialStages::Run(Tutorial& t, int stage) {
  engine::Log::Info("Tutorial: stage " + std::to_string(stage));
  // Stage 24, for example, passes through Run_Hall on its way to Run_Kitchen, and the switch below
  // never sees it.
  if (stage >= 8) {
    Run_Hall(t, stage);
    return;
  }
  switch (stage) {
    case 0:
      SetActive(t.m_questMan.get(), false);
      t.Say({"tuto_0001", "Idle", false});
      break;
    case 1: t.Say({"tuto_0002", "Happy", false}); break;
    case 2: t.Say({"tuto_0003", "Idle", false}); break;
    case 3:
      t.Set_Moveable(true);
      t.Say({"tuto_0004", "Happy", false});
      AreaManager::instance()->Open_Area(Flag::Doll_Create);
      t.Catcher(false);
      t.Hint(true);
      break;
    case 4:
      t.Analytics("TutoHurdle0004");
      t.Hint(false);
      // Takes back the freedom to move that stage 3 gave, and the catcher and hint are turned
      // round with it.
      t.Set_Moveable(false);
      t.Catcher(true);
      SetActive(t.m_signBoard.get(), false);
      SetActive(t.m_tutoMan.get(), false);
      t.Show_SignBoard_tuto(false);
      t.Say({"tuto_0005", "Idle", false, false, 0});
      // Stage 5 follows in the same call.
      t.m_currentTutoIndex += 1;
      t.m_currentSciptIndex += 1;
      // The next stage is read from the tutorial and not from the stage argument, so
      // m_currentTutoIndex must already be 4 on entry: it becomes 5 and case 5 runs. The script
      // index goes up by the same one.
      Run(t, t.m_currentTutoIndex);
      break;
    case 5:
      t.Show_SignBoard_tuto(true);
      // Stage 6 leaves this alone, so it holds until stage 7 sets it true.
      t.m_canNext_tuto = false;
      t.Catcher(false);
      break;
    case 6: t.Say({"tuto_0006", "Happy", false, false, 0}); break;
    case 7:
      t.m_canNext_tuto = true;
      SoundManager::instance()->Play_Audio("sfx_clang");
      t.Coaster_Collider(false);
      t.Say({"tuto_0007", "questman", false, false, 0});
      t.Catcher(false);
      t.Hint(true);
      t.Set_Moveable(true);
      break;
    default: break;
  }
}

void TutorialStages::Run_Hall(Tutorial& t, int stage) {
  if (stage >= 21) {
    Run_Kitchen(t, stage);
    return;
  }
  AreaManager* areas = AreaManager::instance();
  switch (stage) {
    case 8:
      SetActive(t.m_signBoard_tuto.get(), false);
      t.Set_Moveable(false);
      t.Catcher(true);
      t.Hall_Talk(true);
      t.Say({"tuto_0008", "Happy", false});
      break;
    case 9: t.Say({"tuto_0009", "Happy", true}); break;
    case 10:
      t.Analytics("TutoHurdle0010");
      t.Say({"tuto_0010", "Idle", false});
      break;
    case 11: t.Say({"tuto_0011", "Happy", false}); break;
    case 12: t.Say({"tuto_0012", "Happy", true}); break;
    case 13:
      SetActive(t.m_questMan.get(), false);
      SetActive(t.m_tutoMan.get(), false);
      areas->Refresh_Area();
      areas->Open_Area(Flag::Kitchen);
      // Doll_Create, opened in stage 3, is switched off again, and the second refresh follows both
      // flag changes.
      areas->Set_Area(Flag::Doll_Create, false);
      areas->Refresh_Area();
      // Movement is on only around the two area changes. The last one names the kitchen, so the
      // player ends up there and is then held.
      t.Set_Moveable(true);
      areas->Change_Area(Flag::Hall_First);
      areas->Change_Area(Flag::Kitchen);
      t.m_canNext_tuto = true;
      t.Set_Moveable(false);
      t.Say({"tuto_0013", "Idle", false, false, 1});
      break;
    case 14: t.Say({"tuto_0014", "Happy", false, false, 2}); break;
    case 15: t.Say({"tuto_0015", "Idle", false, false, 1}); break;
    case 16:
      t.Catcher(false);
      SetActive(t.m_guide_1.get(), true);
      // The cup comes first: the cover keeps a tap off the other materials.
      SetActive(t.m_blockMakeTea.get(), true);
      t.m_canNext_tuto = false;
      break;
    // From here the text keys no longer match the stage numbers: 17 says tuto_0016, 30 says
    // tuto_0029 and 31 says tuto_0027. Look a line up by its key and don't work it out from the
    // stage.
    case 17: t.Say({"tuto_0016", "Happy", false, false, 2}); break;
    case 18: t.Say({"tuto_0017", "Idle", false, false, 1}); break;
    case 19: t.Say({"tuto_0018", "Happy", false, false, 2}); break;
    case 20:
      t.Catcher(false);
      // The cover from stage 16 is used again, now with guides 2 and 3.
      SetActive(t.m_blockMakeTea.get(), true);
      SetActive(t.m_guide_2.get(), true);
      SetActive(t.m_guide_3.get(), true);
      t.m_canNext_tuto = false;
      break;
    default: break;
  }
}

void TutorialStages::Run_Kitchen(Tutorial& t, int stage) {
  switch (stage) {
    case 21:
      t.Set_Moveable(false);
      SetActive(t.m_blockServeTea.get(), true);
      t.Catcher(false);
      SetActive(t.m_guide_5.get(), true);
      SetActive(t.m_tutoMan.get(), true);
      t.Say({"tuto_0020", "Happy", false});
      break;
    // Stops only the advance; what stage 21 put on the screen stays.
    case 22: t.m_canNext_tuto = false; break;
    case 24:
      t.Catcher(false);
      SetActive(t.m_blockNote.get(), true);
      SetActive(t.m_guide_6.get(), true);
      t.m_canNext_tuto = false;
      t.Say({"tuto_0023", "Happy", false});
      break;
    case 26:
      // Undoes stage 24: its line, cover and guide go, and advancing is allowed again.
      t.TurnOffScripts();
      t.Catcher(true);
      SetActive(t.m_blockNote.get(), false);
      SetActive(t.m_guide_6.get(), false);
      t.m_canNext_tuto = true;
      t.Say({"tuto_0024", "Idle", false, false, 1});
      break;
    case 27:
      SetActive(t.m_blockNote.get(), false);
      t.Say({"tuto_0025", "Happy", false, false, 2});
      break;
    case 28:
      t.Catcher(true);
      t.m_canNext_tuto = true;
      if (UI_Main* main = UIManager::instance()->UI_MAIN()) SetActive(main->m_noteUI.get(), false);
      SetActive(t.m_tutoMan.get(), true);
      // The coaster's collider has been off since stage 7 and is needed again from here.
      t.Coaster_Collider(true);
      t.Say({"tuto_0026", "Idle", false});
      SetActive(t.m_guide_8.get(), true);
      t.Set_Moveable(false);
      // The catcher was on while the stage was set up; this last call decides, so it is off when
      // the stage begins to wait.
      t.Catcher(false);
      break;
    case 30:
      SetActive(t.m_guide_8.get(), false);
      SetActive(t.m_questMan.get(), false);
      SetActive(t.m_tutoMan.get(), false);
      t.Say({"tuto_0029", "Idle", false, false, 2});
      t.Set_Moveable(false);
      SetActive(t.m_blockClean.get(), true);
      SetActive(t.m_guide_7.get(), true);
      t.Catcher(false);
      break;
    case 31:
      // Stage 30 left the catcher off for the washing; it comes back for the closing lines.
      t.Catcher(true);
      t.Say({"tuto_0027", "Happy", false, false, 2});
      break;
    case 32: t.Say({"tuto_0028", "Happy", false, false, 2}); break;
    default: break;  // 23, 25 and 29 only advance
  }
}

}  // namespace game
