#include "game/online/ServerManager.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/SaveManager.h"
#include "game/popup/PopupBan.h"
#include "game/popup/PopupLogin.h"

namespace game {

void ServerManager::Acheive(AchieveController::ACHICVE achieve) {
  engine::Recorder::Record("ServerManager", "Acheive", std::to_string(static_cast<int>(achieve)));
  engine::Log::Info("ServerManager: achievement " + std::to_string(static_cast<int>(achieve)) + " reported");
}

int ServerManager::Get_AchiveCount(const std::string& key) { return SaveManager::instance()->Increase_GeneralCount(key); }

void ServerManager::Cloud_Save(bool toastOnFailure) {
  engine::Recorder::Record("ServerManager", "Cloud_Save", engine::Recorder::Flag(toastOnFailure));
  engine::Log::Info(std::string("ServerManager: cloud save asked") + (toastOnFailure ? " (toast on failure)" : ""));
}

void ServerManager::Cloud_Save_Item() {
  engine::Recorder::Record("ServerManager", "Cloud_Save_Item");
  engine::Log::Info("ServerManager: cloud save of the item file asked");
}

std::string ServerManager::Get_CloudSaveTime() const { return SaveManager::instance()->Get_GeneralInfo("SaveTime"); }

void ServerManager::Get_Vote(const std::string& code, std::function<void(const std::string&, int)> reply) {
  engine::Recorder::Record("ServerManager", "Get_Vote", code);
  const int count = m_voteFails ? -1 : m_voteCount;
  if (m_voteFails) engine::Log::Warning("ServerManager: the vote request for " + code + " failed");
  Invoke([code, count, reply = std::move(reply)] { if (reply) reply(code, count); }, 0.0f);
}

void ServerManager::FinishLogin(LoginKind kind) {
  // Results come on a later frame, never inside the call.
  Invoke([this, kind] {
    if (m_loginFails) {
      engine::Log::Warning("ServerManager: login failed");
      return;
    }
    m_loginKind = kind;
    engine::Log::Info("ServerManager: login " + std::to_string(static_cast<int>(kind)));
    if (PopupLogin* panel = PopupLogin::Current()) panel->Set_LoginButton();
  }, 0.0f);
}

void ServerManager::Try_StoreLogin(bool start) {
  engine::Recorder::Record("ServerManager", "Try_StoreLogin", engine::Recorder::Flag(start));
  if (!start) {
    if (m_loginKind == LoginKind::Store) m_loginKind = LoginKind::None;
    return;
  }
  FinishLogin(LoginKind::Store);
}

void ServerManager::Try_FacebookLogin(bool start) {
  engine::Recorder::Record("ServerManager", "Try_FacebookLogin", engine::Recorder::Flag(start));
  if (!start) {
    if (m_loginKind == LoginKind::Facebook) m_loginKind = LoginKind::None;
    SaveManager::instance()->Save_GeneralInfo("Login", "None");
    return;
  }
  FinishLogin(LoginKind::Facebook);
}

void ServerManager::Try_GuestLogin() {
  engine::Recorder::Record("ServerManager", "Try_GuestLogin");
  if (engine::Application::deviceUniqueIdentifier().empty()) {
    engine::Log::Warning("ServerManager: no device id for a guest login");
    return;
  }
  FinishLogin(LoginKind::Guest);
}

void ServerManager::BanUser() {
  // Its own canvas above every other: nothing else can be touched while it shows.
  PopupBan* ban = PopupBan::Layout(engine::Canvas::CreateRoot("BanPopup", 1000));
  ban->Initialize();
  Cloud_Save(false);
  engine::Time::setTimeScale(0.0f);
  engine::Log::Info("ServerManager: user banned");
}

}  // namespace game
