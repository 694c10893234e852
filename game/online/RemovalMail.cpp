/*
 * Composes the account-removal mail from addresses held in the settings, with built-in defaults
 * behind them, and hands it to the platform without returning any result to the caller.
 */
#include "game/online/RemovalMail.h"

#include "game/core/GameSettings.h"
#include "game/core/LanguageManager.h"
#include "platform/MailService.h"

namespace game {

std::string RemovalMail::SupportAddress() {
  // Read first, because the Japanese lookup falls back to it.
  const std::string fallback = GameSettings::GetString("support_mail", "support@teashop.example");
  if (LanguageManager::instance()->CURRENT_LANGUAGE() == LanguageManager::Language::jp)
    return GameSettings::GetString("support_mail_jp", fallback);
  return fallback;
}

std::string RemovalMail::Sender() { return GameSettings::GetString("mail_sender", "noreply@teashop.example"); }

void RemovalMail::Send(const std::string& serverId) {
  platform::MailService::Current().Send({Sender(), SupportAddress(), "RemoveAccount!!!", "유저 ID : " + serverId + "\n"});
}

}  // namespace game
