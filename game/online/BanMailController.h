// Stand-in until the online services are built; then rewritten: a banned player's support mail.
// Until then: the support mail of a banned player. Opening the device's mail application is recorded and
// logged, never sent.
#pragma once
#include <functional>
#include <string>

namespace game {

class BanMailController {
 public:
  // With a network connection, opens a mail to the support address with the subject "BugReport"
  // and a body of the version, the encrypted server id and the text (recorded as "address subject
  // body"); without one, nothing.
  static void SendMail(const std::string& text, const std::function<void()>& onDone);
  // The support address: the setting "support_mail".
  static std::string SupportAddress();
};

}  // namespace game
