#include "game/online/BanMailController.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/GameSettings.h"
#include "game/core/PassPhrases.h"
#include "game/core/TextCipher.h"
#include "game/popup/PopupCalls.h"

namespace game {

std::string BanMailController::SupportAddress() { return GameSettings::GetString("support_mail", "support@teashop.example"); }

void BanMailController::SendMail(const std::string& text, const std::function<void()>& onDone) {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    engine::Log::Info("BanMailController: no network, no mail");
    return;
  }
  const std::string body = "Version: " + engine::Application::version() + "\nServerId: " +
                           TextCipher::Encrypt(engine::Application::deviceUniqueIdentifier(), PassPhrases::ServerId()) + "\n" + PopupCalls::Text("system_0008") + text;
  engine::Recorder::Record("BanMailController", "SendMail", engine::Recorder::Join({SupportAddress(), "BugReport", body}));
  engine::Log::Info("BanMailController: mail to support opened");
  if (onDone) onDone();
}

}  // namespace game
