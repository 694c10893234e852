// The ban popup's way to support: opens the device's mail app with a prepared mail whose body holds the
// app version and the player's server id in encrypted form.
#pragma once
#include <functional>
#include <string>

namespace game {

class BanMailController {
 public:
  // With a network connection, opens "mailto:" + the support address + "?subject=BugReport&body=..."
  // (recorded as "address subject body"); without one, nothing. Neither argument changes the mail.
  static void SendMail(const std::string& _context, const std::function<void()>& _sendAction);
  // The support address: the setting "support_mail".
  static std::string SupportAddress();
  // The body of the mail.
  static std::string Body();
  // The text's UTF-8 bytes percent-escaped for a mail link (a blank as "%20").
  static std::string EscapeURL(const std::string& url);
  // The server id encrypted with the server-id pass phrase; "" without one.
  static std::string Get_ServerId_Encryption();
};

}  // namespace game
