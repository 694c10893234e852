#include "game/core/GameManager.h"

#include <cctype>
#include <exception>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/core/GameSettings.h"
#include "game/core/NotifyManager.h"
#include "game/core/NotifyManager_Velmora.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/doll/UI_Doll.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/MiniQuestController.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/UI_Title.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_More.h"
#include "game/mainscreen/UI_Option.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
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

std::string GameManager::Name(Market market) {
  switch (market) {
    case Market::Google: return "Google";
    case Market::Onestore: return "Onestore";
    case Market::Other: break;
  }
  return "Other";
}

GameManager::Market GameManager::MarketOf(const std::string& installerName) {
  if (installerName == "com.android.vending") return Market::Google;
  static const char* const kOneStores[] = {"com.skt.skaf.A000Z00040", "com.kt.olleh.storefront", "com.kt.olleh.istore",
                                           "android.lgt.appstore", "com.lguplus.appstore"};
  for (const char* name : kOneStores) {
    if (installerName == name) return Market::Onestore;
  }
  return Market::Other;
}

bool GameManager::MarketOfSetting(const std::string& word, Market& market) {
  const std::string w = TextUtil::ToLower(word);
  if (w == "google") market = Market::Google;
  else if (w == "onestore") market = Market::Onestore;
  else if (w == "other") market = Market::Other;
  else return false;
  return true;
}

GameManager::Market GameManager::Get_Market() {
  const std::string installer = engine::Application::installerName();
  engine::Log::Info("GameManager: The installName Is !!!" + installer);
  m_eMarket = MarketOf(installer);
  // A build for one store names it in its settings (or a launch option); the installer decides otherwise.
  const std::string setting = GameSettings::GetString("market", "");
  if (!setting.empty() && !MarketOfSetting(setting, m_eMarket))
    engine::Log::Warning("GameManager: the setting market names no store: \"" + setting + "\"; the installer decides");
  engine::Log::Info("GameManager: The DownMarket Is !!!" + Name(m_eMarket));
  return m_eMarket;
}

void GameManager::Awake() {
  engine::Application::setOrientation(engine::ScreenOrientation::Portrait);
  // Transparent objects already sort by layer and order in our renderer: the default mode.
  engine::Application::setRunInBackground(true);
  Get_Market();
  engine::Application::setMultiTouchEnabled(false);
}

void GameManager::Start() {
  Start_Tuto();
  engine::Application::setTargetFrameRate(60);
  engine::Application::setVSyncCount(0);
  NotifyManager_Velmora::instance()->Request_Permission();
  NotifyManager::instance()->Reset_Notification();
}

bool GameManager::TryParseBool(const std::string& text, bool& value) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  const std::string word = TextUtil::ToLower(text.substr(b, e - b));
  if (word == "true") {
    value = true;
    return true;
  }
  if (word == "false") {
    value = false;
    return true;
  }
  return false;
}

void GameManager::Start_Tuto() {
  bool played = false;
  if (TryParseBool(SaveManager::instance()->Get_GeneralInfo("Tuto"), played) && played) {
    TutorialManager::instance()->Destroy_Objects(TutorialManager::STATE::start);
    AreaManager::instance()->m_isMoveable = true;
    return;
  }
  StartCoroutine(TutoStart(), "TutoStart");
}

engine::Routine GameManager::TutoStart() {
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

void GameManager::TutoForcedStert() { StartCoroutine(TutoStart(), "TutoStart"); }

void GameManager::Reset_Hall() {
  PopupManager::instance()->TurnOnButton_RightBox();
  if (auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First))) {
    hall->m_isHallOpen = true;
  }
}

void GameManager::Pause_Hall() {
  if (auto* hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First))) {
    hall->m_isHallOpen = false;
  }
}

void GameManager::FOCUS(bool value) {
  isFocus = value;
  TimeManager::instance()->FOCUS = value;
}

bool GameManager::NothingElseOpen() {
  if (!PopupManager::instance()->IsTurnOff_All()) return false;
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

void GameManager::LateUpdate() {
  PopupManager* popups = PopupManager::instance();
  if (!popups->BackKeyUp()) return;
  if (!NothingElseOpen()) return;
  popups->Take_BackKey();
  // The top menu, open under nothing else, folds away before the game asks to quit.
  if (UI_Main* main = UIManager::instance()->UI_MAIN(); main && main->m_more && main->m_more->IsOpen()) {
    main->m_more->OnClick_More();
    return;
  }
  popups->Initiate_SimplePopup("simplepopup36", [] { engine::Application::Quit(); }, nullptr, "Icon", "", 0, "");
  if (popups->m_simplePopupController) popups->m_simplePopupController->Set_UseRightBox(false);
}

void GameManager::Save_ReviewTime() {
  if (m_isRivewShow) return;
  SaveManager::instance()->Save_GeneralInfo("ReviewTime", TextFormat::FormatValue(m_fReviewTime, ""));
}

void GameManager::OnApplicationFocus(bool focus) {
  FOCUS(focus);
  if (focus) NotifyManager::instance()->Reset_Notification();
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) Save_ReviewTime();
}

void GameManager::OnApplicationQuit() { Save_ReviewTime(); }

}  // namespace game
