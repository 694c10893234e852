/*
 * Signs the player in and out of Google through the back-end service and tells ServerManager the
 * outcome, with PlatForm::NONE for a failure or a sign-out. Achievement reports and the
 * achievements screen go through only while signed in. The set-up runs once, from Awake or from
 * the first Google_SignIn, whichever comes first.
 */
#include "game/online/GPGSManager.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupAchievements.h"
#include "game/popup/PopupManager.h"
#include "platform/BackendService.h"

namespace game {

namespace {
using Provider = platform::BackendService::Provider;
}  // namespace

void GPGSManager::Awake() { Initialize_GPGS(); }

void GPGSManager::Initialize_GPGS() {
  if (m_isInit) return;
  m_isInit = true;
  engine::Log::Info("GPGSManager: game services configured");
}

bool GPGSManager::IsAuthenticated() const { return platform::BackendService::Current().IsSignedIn(Provider::Google); }

void GPGSManager::Google_SignIn(bool _isSignIn, bool interactive) {
  if (!m_isInit) Initialize_GPGS();
  platform::BackendService& service = platform::BackendService::Current();
  if (!_isSignIn) {
    service.SignOut(Provider::Google);
    ServerManager::instance()->Success_Platform_Login(ServerManager::PlatForm::NONE, "", nullptr);
    return;
  }
  // The answer may come after this method has returned, so the callback holds a reference it can
  // test instead of a raw this.
  engine::Ref<GPGSManager> self(this);
  service.SignIn(Provider::Google, interactive, [self, interactive](const platform::BackendReply& reply) {
    if (!self) return;
    if (reply.ok) {
      ServerManager::instance()->Success_Platform_Login(ServerManager::PlatForm::GOOGLE, reply.text, nullptr);
      return;
    }
    if (!interactive && reply.errorName == "Cancelled") {
      // The start-up sign-in found no account the device remembers: the player was asked nothing.
      engine::Log::Info("GPGSManager: no remembered Google account; the start goes on without it");
    } else {
      PopupManager* popups = PopupManager::instance();
      popups->Initiate_ToastPopup(
          TextFormat::Format(popups->GetOutputContext("toast_0249"), {popups->GetOutputContext("login_name_google")}));
    }
    // Reached from both branches above, so a quiet cancel at the start is reported to
    // ServerManager just like a failure the player sees.
    ServerManager::instance()->Success_Platform_Login(ServerManager::PlatForm::NONE, "", nullptr);
  });
}

void GPGSManager::Achieve(AchieveController::ACHICVE _eAchive) {
  if (!IsAuthenticated()) return;
  platform::BackendService::Current().ReportAchievement(AchieveController::AchievementId(_eAchive),
                                                        [](const platform::BackendReply&) {});
}

void GPGSManager::Show_Achieve() {
  if (!IsAuthenticated()) return;
  platform::BackendService::Current().ListAchievements([](const platform::BackendReply& reply) {
    if (!reply.ok) return;
    std::vector<PopupAchievements::Family> families;
    for (const AchieveController::Family& f : AchieveController::kFamilies) {
      PopupAchievements::Family row{std::string("achieve_") + f.name, 0, 0};
      // Both ends are included: a family running from slot 3 to slot 5 has a total of 3. A slot
      // counts as unlocked when its achievement id is a key in the reply.
      for (int i = static_cast<int>(f.first); i <= static_cast<int>(f.last); ++i) {
        ++row.total;
        if (reply.data.count(AchieveController::AchievementId(static_cast<AchieveController::ACHICVE>(i)))) ++row.unlocked;
      }
      families.push_back(row);
    }
    PopupAchievements::Open(families);
  });
}

void GPGSManager::Achievement() {
  SaveManager* save = SaveManager::instance();
  if (!save->Get_GeneralInfo("FirstLogion").empty()) return;
  // The mark is written before the report and does not wait for its outcome, so a report that
  // fails is not repeated for this save.
  save->Save_GeneralInfo("FirstLogion", "1");
  ServerManager::instance()->Acheive(AchieveController::ACHICVE::LOGIN);
}

// Unlike Google_SignIn(false), this does not tell ServerManager that the login kind has changed.
void GPGSManager::RemoveAccount() {
  if (IsAuthenticated()) platform::BackendService::Current().SignOut(Provider::Google);
}

}  // namespace game
