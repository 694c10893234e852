#include "platform/MailService.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Recorder.h"
#include "platform/BackendCrypto.h"
#include "platform/BackendService.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

struct MailSlot {
  std::shared_ptr<MailService> service;
};

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string CleanHeader(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out.push_back(c);
  }
  if (out.size() > 200) out.resize(200);
  return out;
}

struct Upload {
  std::string data;
  size_t at = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  const size_t n = std::min(size * count, upload->data.size() - upload->at);
  std::copy_n(upload->data.data() + upload->at, n, buffer);
  upload->at += n;
  return n;
}

}  // namespace

MailService& MailService::Current() {
  auto& slot = engine::Engine::Get().Service<MailSlot>();
  if (!slot.service) {
    // Beside the back end's file; a back end with no folder of its own (in memory, a server) keeps it in
    // the system's temporary folder.
    fs::path beside = fs::path(BackendService::DefaultPath()).parent_path();
    if (beside.empty() || BackendService::DefaultPath().find("://") != std::string::npos) beside = fs::temp_directory_path() / "teashop-backend";
    Settings settings{Env("TEASHOP_SMTP_URL"), Env("TEASHOP_SMTP_USER"), Env("TEASHOP_SMTP_PASSWORD"), (beside / "outbox").string()};
    slot.service = std::make_shared<MailService>(std::move(settings));
  }
  return *slot.service;
}

void MailService::Install(std::shared_ptr<MailService> service) { engine::Engine::Get().Service<MailSlot>().service = std::move(service); }

MailService::MailService(Settings settings) : settings_(std::move(settings)) {}

MailService::~MailService() { worker_.WaitIdle(); }

void MailService::WaitIdle() { worker_.WaitIdle(); }

std::string MailService::Message(const Mail& mail) {
  return "From: " + CleanHeader(mail.from) + "\r\nTo: " + CleanHeader(mail.to) + "\r\nSubject: " + CleanHeader(mail.subject) +
         "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n\r\n" + mail.body + "\r\n";
}

void MailService::Send(Mail mail, std::function<void(bool, const std::string&)> done) {
  engine::Recorder::Record("MailService", "Send", engine::Recorder::Join({CleanHeader(mail.to), CleanHeader(mail.subject)}));
  engine::MainThreadQueue* queue = &engine::Engine::Get().mainQueue();
  worker_.Post([this, mail = std::move(mail), done = std::move(done), queue] {
    std::string error;
    const bool sent = Deliver(mail, &error);
    if (!sent) engine::Log::Warning("MailService: the mail was not sent: " + error);
    if (done) queue->Push([done, sent, error] { done(sent, error); });
  });
}

bool MailService::Deliver(const Mail& mail, std::string* error) {
  const std::string message = Message(mail);
  if (settings_.url.empty()) {
    std::error_code ec;
    fs::create_directories(settings_.outbox, ec);
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    const fs::path file = fs::path(settings_.outbox) / (std::to_string(stamp) + "-" + BackendCrypto::RandomHex(4) + ".eml");
    std::ofstream out(file, std::ios::binary);
    out << message;
    if (!out) {
      *error = "the outbox " + settings_.outbox + " cannot be written";
      return false;
    }
    engine::Log::Info("MailService: no mail server; the mail is kept in the outbox");
    return true;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    *error = "no SMTP client";
    return false;
  }
  Upload upload{message, 0};
  curl_slist* recipients = curl_slist_append(nullptr, mail.to.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, settings_.url.c_str());
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_USERNAME, settings_.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, settings_.password.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mail.from.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
  curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
  const CURLcode rc = curl_easy_perform(curl);
  curl_slist_free_all(recipients);
  curl_easy_cleanup(curl);
  if (rc != CURLE_OK) {
    *error = curl_easy_strerror(rc);
    return false;
  }
  return true;
}

}  // namespace platform
