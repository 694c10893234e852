// The mail that tells support which account the player asked to remove: its server id, to the support
// address of the player's language, through the platform's mail service (never waited for).
#pragma once
#include <string>

namespace game {

class RemovalMail {
 public:
  static void Send(const std::string& serverId);
  // The support address of the current language: "support_mail_jp" for Japanese, else "support_mail".
  static std::string SupportAddress();
  // The sender: the setting "mail_sender".
  static std::string Sender();
};

}  // namespace game
