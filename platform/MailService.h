// Mail to support: sent over SMTP with TLS (submission port 587, certificate and host checked) through
// libcurl when a mail server is configured, else kept as an .eml file in the outbox beside the save. Sending
// (attachments read, the message built, the exchange) runs on a worker thread of its own; nothing waits for
// it but the engine's end. One service per running engine.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/WorkerThread.h"

namespace platform {

// A file sent with a mail, read when the mail goes; a required one that cannot be read fails the mail,
// another is left out.
struct MailAttachment {
  std::string name;
  std::string path;
  bool required = false;
};

struct Mail {
  std::string from;
  std::string to;
  std::string subject;
  std::string body;  // plain UTF-8 text, lines ending in "\n"
  std::vector<MailAttachment> attachments;
};

class MailService {
 public:
  // The SMTP settings, only from the environment: server URL (TEASHOP_SMTP_URL, e.g.
  // "smtp://mail.example.com:587"), user (TEASHOP_SMTP_USER) and password (TEASHOP_SMTP_PASSWORD, never
  // logged or stored). Without all three the mail goes to the outbox. TLS is required (STARTTLS on smtp://,
  // from the start on smtps://), except to a server on this machine's loopback address.
  struct Settings {
    std::string url;
    std::string user;
    std::string password;
    std::string outbox;  // where mails go without a server
    bool Configured() const { return !url.empty() && !user.empty() && !password.empty(); }
  };

  static MailService& Current();
  static void Install(std::shared_ptr<MailService> service);

  explicit MailService(Settings settings);
  // Sends what was handed over before it stops.
  ~MailService();
  MailService(const MailService&) = delete;
  MailService& operator=(const MailService&) = delete;

  // Hands the mail to the worker; done (when given) learns on the main thread, on a later frame, whether it
  // went. Every header loses its control characters and is cut to 200 bytes (no header injection).
  void Send(Mail mail, std::function<void(bool sent, const std::string& error)> done = {});
  void WaitIdle();
  const Settings& settings() const { return settings_; }

  // The message as the wire and the outbox carry it (CRLF lines; non-ASCII headers as encoded words; the
  // attachments in Base64), or none, with why, when a required attachment cannot be read.
  static std::optional<std::string> Message(const Mail& mail, std::string* error);
  // A header's text from outside input: control characters dropped, at most maxBytes whole characters.
  static std::string CleanHeader(const std::string& text, size_t maxBytes = 200);

 private:
  bool Deliver(const Mail& mail, std::string* error);

  Settings settings_;
  WorkerThread worker_;
  int settleHook_ = -1;
};

}  // namespace platform
