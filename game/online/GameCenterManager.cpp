/*
 * Runs the Apple sign-in and hands ServerManager the token, or PlatForm::NONE after a failure or a
 * sign-out. A successful sign-in also passes along Fail_Server as the callback for a failed server
 * login, which starts the sign-in once more.
 */
#include "game/online/GameCenterManager.h"

#include "game/core/TextFormat.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "platform/BackendService.h"

namespace game {

using Provider = platform::BackendService::Provider;

void GameCenterManager::GameCenter_Login(bool _isSignIn) {
  platform::BackendService& service = platform::BackendService::Current();
  if (!_isSignIn) {
    service.SignOut(Provider::Apple);
    ServerManager::instance()->Success_Platform_Login(ServerManager::PlatForm::NONE, "", nullptr);
    return;
  }
  engine::Ref<GameCenterManager> self(this);
  service.SignIn(Provider::Apple, true, [self](const platform::BackendReply& reply) {
    if (!self) return;
    ServerManager* server = ServerManager::instance();
    if (!reply.ok) {
      server->Success_Platform_Login(ServerManager::PlatForm::NONE, "", nullptr);
      PopupManager* popups = PopupManager::instance();
      popups->Initiate_ToastPopup(
          TextFormat::Format(popups->GetOutputContext("toast_0249"), {popups->GetOutputContext("login_name_apple")}));
      return;
    }
    // The token is never stored: every start signs in with Apple anew.
    self->m_appleUserId = platform::BackendService::Current().IsSignedIn(Provider::Apple) ? "apple" : "";
    server->Success_Platform_Login(ServerManager::PlatForm::GAMECENTER, reply.text, [self] {
      if (self) self->Fail_Server();
    });
  });
}

void GameCenterManager::Fail_Server() {
  // tryCount goes from 0 to 1 and is not set back here, so a second failure ends without another
  // sign-in. It is raised before the login starts, so a failure reported during that call cannot
  // start a further one.
  if (tryCount != 0) return;
  tryCount = 1;
  GameCenter_Login(true);
}

}  // namespace game
