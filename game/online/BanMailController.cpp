/*
 * Builds a support mail as a mailto link and hands it to the device. SendMail checks the network,
 * has Body put together the app version, the encrypted id and a text, records that body unescaped,
 * and then escapes subject and body for the link.
 */
#include "game/online/BanMailController.h"

#include <cctype>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/Datas.h"
#include "game/core/GameSettings.h"
#include "game/core/PassPhrases.h"
#include "game/core/TextCipher.h"
#include "game/popup/PopupCalls.h"

namespace game {

std::string BanMailController::SupportAddress() { return GameSettings::GetString("support_mail", "support@teashop.example"); }

std::string BanMailController::Get_ServerId_Encryption() {
  const std::string& id = Datas::SERVER_ID();
  return id.empty() ? std::string() : TextCipher::Encrypt(id, PassPhrases::ServerId());
}

std::string BanMailController::Body() {
  const std::string line(40, '_');
  return line + "\n\nVersion : " + engine::Application::version() + "\n\nUser Id : " + Get_ServerId_Encryption() + "\n\n" + line +
         "\n\n" + PopupCalls::Text("system_0008");
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several escapes: a newline
// (10) gives %0A and é (C3 A9) gives %C3%A9. The unsigned char keeps bytes above 127 valid for
// isalnum and as table indexes.
std::string BanMailController::EscapeURL(const std::string& url) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : url) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(digits[c >> 4]);
      out.push_back(digits[c & 15]);
    }
  }
  return out;
}

void BanMailController::SendMail(const std::string&, const std::function<void()>&) {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    engine::Log::Info("BanMailController: no network, no mail");
    return;
  }
  // Built once, so that the record and the link carry the same text.
  const std::string body = Body();
  engine::Recorder::Record("BanMailController", "SendMail", engine::Recorder::Join({SupportAddress(), "BugReport", body}));
  engine::Application::OpenURL("mailto:" + SupportAddress() + "?subject=" + EscapeURL("BugReport") + "&body=" + EscapeURL(body));
}

}  // namespace game
