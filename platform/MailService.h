// Mail to support: sent over SMTP with TLS (submission port 587, certificate and host checked) through
// libcurl when a mail server is configured, else kept as an .eml file in the back end's outbox. Sending runs
// on a worker thread of its own; nothing waits for it but the engine's end. One service per running engine.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/WorkerThread.h"

namespace platform {

struct Mail {
  std::string from;
  std::string to;
  std::string subject;
  std::string body;
};

class MailService {
 public:
  // The SMTP settings: server URL (smtp_url, e.g. "smtp://mail.example.com:587"), user (smtp_user); the
  // password comes only from the environment (TEASHOP_SMTP_PASSWORD) and is never logged or stored.
  struct Settings {
    std::string url;
    std::string user;
    std::string password;
    std::string outbox;  // where mails go without a server
  };

  static MailService& Current();
  static void Install(std::shared_ptr<MailService> service);

  explicit MailService(Settings settings);
  // Sends what was handed over before it stops.
  ~MailService();
  MailService(const MailService&) = delete;
  MailService& operator=(const MailService&) = delete;

  // Hands the mail to the worker; done (when given) learns on the main thread, on a later frame, whether it
  // went. Control characters of the subject are dropped and it is cut to 200 bytes (no header injection).
  void Send(Mail mail, std::function<void(bool sent, const std::string& error)> done = {});
  void WaitIdle();
  const Settings& settings() const { return settings_; }

  // The message as the wire and the outbox carry it.
  static std::string Message(const Mail& mail);

 private:
  bool Deliver(const Mail& mail, std::string* error);

  Settings settings_;
  WorkerThread worker_;
};

}  // namespace platform
