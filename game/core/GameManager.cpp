/*
 * Sets up the application in Awake and Start, then answers the back key each frame and saves the
 * review time on pause and quit. Tutorial and hall calls pass straight to IGameFlow, so this class
 * holds no screen logic. The market is worked out in Awake from the installer and the settings,
 * and stays in m_eMarket for later readers. Focus changes are passed on to TimeManager, which
 * keeps its own copy.
 */
#include "game/core/GameManager.h"

#include <cctype>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/core/GameSettings.h"
#include "game/core/IGameFlow.h"
#include "game/core/NotifyManager.h"
#include "game/core/NotifyManager_Velmora.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"

namespace game {

std::string GameManager::Name(Market market) {
  switch (market) {
    case Market::Google: return "Google";
    case Market::Onestore: return "Onestore";
    case Market::Other: break;
  }
  return "Other";
}

// Names must match exactly, letter case included; an empty or unknown installer counts as Other.
GameManager::Market GameManager::MarketOf(const std::string& installerName) {
  if (installerName == "com.android.vending") return Market::Google;
  static const char* const kOneStores[] = {"com.skt.skaf.A000Z00040", "com.kt.olleh.storefront", "com.kt.olleh.istore",
                                           "android.lgt.appstore", "com.lguplus.appstore"};
  for (const char* name : kOneStores) {
    if (installerName == name) return Market::Onestore;
  }
  return Market::Other;
}

// Leaves market untouched when it returns false, which Get_Market needs to keep the installer's
// answer.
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
  // The installer's answer goes in first and a valid setting overwrites it. With
  // "com.android.vending" installed, the setting "OneStore" gives Onestore, while "shop" logs a
  // warning and leaves Google.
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

// Writes value only on success, so a caller's default survives unreadable text: "  TRUE " sets
// true, while "1" or an empty text returns false and changes nothing.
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

void GameManager::Start_Tuto() { IGameFlow::Get().StartFirstTutorial(*this); }

void GameManager::TutoForcedStert() { IGameFlow::Get().ForceFirstTutorial(*this); }

void GameManager::Reset_Hall() { IGameFlow::Get().OpenHall(); }

void GameManager::Pause_Hall() { IGameFlow::Get().PauseHall(); }

void GameManager::FOCUS(bool value) {
  isFocus = value;
  // Keeps the time manager's flag in step; writing isFocus directly would leave it behind.
  TimeManager::instance()->FOCUS = value;
}

bool GameManager::NothingElseOpen() {
  // Popups are asked first, so the screens are not consulted while a popup is still open.
  if (!PopupManager::instance()->IsTurnOff_All()) return false;
  return IGameFlow::Get().ScreensClosed();
}

void GameManager::LateUpdate() {
  PopupManager* popups = PopupManager::instance();
  // The press is only looked at here and taken further down, so an open popup or screen does not
  // lose it.
  if (!popups->BackKeyUp()) return;
  if (!NothingElseOpen()) return;
  popups->Take_BackKey();
  // Folding the top menu uses up the press; the quit popup then needs another one.
  if (IGameFlow::Get().FoldTopMenu()) return;
  popups->Initiate_SimplePopup("simplepopup36", [] { engine::Application::Quit(); }, nullptr, "Icon", "", 0, "");
  // The controller is checked because the popup call may leave none set.
  if (popups->m_simplePopupController) popups->m_simplePopupController->Set_UseRightBox(false);
}

void GameManager::Save_ReviewTime() {
  // Once m_isRivewShow is set, the stored time is no longer overwritten.
  if (m_isRivewShow) return;
  SaveManager::instance()->Save_GeneralInfo("ReviewTime", TextFormat::FormatValue(m_fReviewTime, ""));
}

void GameManager::OnApplicationFocus(bool focus) {
  FOCUS(focus);
  if (focus) NotifyManager::instance()->Reset_Notification();
}

void GameManager::OnApplicationPause(bool paused) {
  // A paused mobile app can be ended without a quit call, so the time is saved here as well as on
  // quit.
  if (paused) Save_ReviewTime();
}

void GameManager::OnApplicationQuit() { Save_ReviewTime(); }

}  // namespace game
