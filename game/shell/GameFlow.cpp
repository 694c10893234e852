#include "game/shell/GameFlow.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Doll.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/MiniQuestController.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/UI_Title.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_More.h"
#include "game/mainscreen/UI_Option.h"
#include "game/popup/PopupManager.h"
#include "game/season/MileageShopManager.h"
#include "game/season/ReproductManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

}  // namespace

void GameFlow::StartFirstTutorial(GameManager& host) {
  bool played = false;
  if (GameManager::TryParseBool(SaveManager::instance()->Get_GeneralInfo("Tuto"), played) && played) {
    TutorialManager::instance()->Destroy_Objects(TutorialManager::STATE::start);
    AreaManager::instance()->m_isMoveable = true;
    return;
  }
  host.StartCoroutine(TutoStart(), "TutoStart");
}

engine::Routine GameFlow::TutoStart() {
  co_await engine::WaitEndOfFrame();
  // A first run opens on the title with its login and terms: the first tutorial waits until they are
  // done and the door has let the view into the hall, so that it never covers them.
  while (!SaveManager::instance()->Get_GeneralFlag("SignTerms") ||
         AreaManager::instance()->CurrentArea() == AreaManager::Area_Flag::Title)
    co_await engine::WaitEndOfFrame();
  // A scene that carries the opening script plays it as the first play, never beside the manager's own.
  if (Tutorial* opening = UIManager::instance()->UI_TUTO()) {
    opening->gameObject()->SetActive(true);
    co_return;
  }
  TutorialManager::instance()->Start_Tutorial(TutorialManager::STATE::start, false, false);
}

void GameFlow::ForceFirstTutorial(GameManager& host) { host.StartCoroutine(TutoStart(), "TutoStart"); }

void GameFlow::OpenHall() {
  PopupManager::instance()->TurnOnButton_RightBox();
  if (auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First))) {
    hall->m_isHallOpen = true;
  }
}

void GameFlow::PauseHall() {
  if (auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First))) {
    hall->m_isHallOpen = false;
  }
}

bool GameFlow::ScreensClosed() {
  UIManager* ui = UIManager::instance();
  UI_Main* main = ui->UI_MAIN();
  if (main && Shown(main->m_noteUI)) return false;
  if (UI_Option* option = ui->UI_OPTION(); option && Shown(option->m_HowTo)) return false;
  if (!StoreManager::instance()->IsTurnOff_All()) return false;
  if (main && (Shown(main->m_adventureUI) || Shown(main->m_yarnbowlUI) || Shown(main->m_optionUI))) return false;
  if (SeasonPassManager::instance()->Back_ButtonClick()) return false;
  if (UI_Doll* doll = ui->UI_DOLL(); doll && !doll->IsTurnOff_UI()) return false;
  if (UI_Title* title = ui->UI_TITLE(); title && !title->IsTurnOff_UI()) return false;
  if (!ReproductManager::instance()->IsClose_ReproductUI()) return false;
  if (MiniQuestController::instance()->Enable_Popup()) return false;
  // These two close their own screen and keep the key; a failure in either is passed over.
  try {
    if (DailyCheckManager::instance()->Back_ButtonClick()) return false;
    if (MileageShopManager::instance()->Back_ButtonClick()) return false;
  } catch (const std::exception& ex) {
    engine::Log::Warning(std::string("GameManager: back key: ") + ex.what());
  }
  return true;
}

bool GameFlow::FoldTopMenu() {
  // The top menu, open under nothing else, folds away before the game asks to quit.
  UI_Main* main = UIManager::instance()->UI_MAIN();
  if (!main || !main->m_more || !main->m_more->IsOpen()) return false;
  main->m_more->OnClick_More();
  return true;
}

}  // namespace game
