/*
 * Builds mails and delivers them on a worker thread, over SMTP or into an outbox folder. Send
 * cleans the attachment names and posts a job; the job runs Deliver, which builds the text with
 * Message and then picks the route by the settings. The outcome returns through the engine's main
 * thread queue. Jobs use the service's members, so the destructor waits for them before those
 * members go.
 */
#include "platform/MailService.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Recorder.h"
#include "platform/BackendCrypto.h"
#include "platform/BackendService.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Held by the engine's service registry, so the mail service belongs to one engine and not to the
// process.
struct MailSlot {
  std::shared_ptr<MailService> service;
};

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool IsAscii(const std::string& text) {
  // The cast matters where char is signed: a byte such as 0xc3 would be negative there and pass as
  // below 0x80.
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The length of the UTF-8 character starting with byte c (1 for a stray byte).
size_t CharLength(unsigned char c) {
  if (c >= 0xf0) return 4;
  if (c >= 0xe0) return 3;
  if (c >= 0xc0) return 2;
  return 1;
}

// A header's value: ASCII as it is, else RFC 2047 encoded words of whole characters, folded.
std::string HeaderValue(const std::string& text) {
  if (IsAscii(text)) return text;
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    // A word takes whole characters until it holds at least 45 bytes. Sixteen 3-byte characters,
    // 48 bytes, become two words: fifteen characters, then one.
    size_t end = at;
    while (end < text.size() && end - at < 45) end += CharLength(static_cast<unsigned char>(text[end]));
    // A character cut off at the end of the text claims more bytes than are left.
    end = std::min(end, text.size());
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + BackendCrypto::Base64(text.substr(at, end - at)) + "?=";
    at = end;
  }
  return out;
}

// The text with every line ending as CRLF.
std::string CrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 20);
  for (size_t i = 0; i < text.size(); ++i) {
    // Dropping each CR first keeps existing CRLF endings from doubling: "a\r\nb\n" becomes
    // "a\r\nb\r\n".
    if (text[i] == '\r') continue;
    if (text[i] == '\n') out += "\r\n";
    else out.push_back(text[i]);
  }
  return out;
}

// Base64 in lines of 76 characters.
std::string Base64Lines(const std::string& bytes) {
  const std::string all = BackendCrypto::Base64(bytes);
  std::string out;
  // 57 bytes fill one line, as 100 bytes give 136 characters in lines of 76 and 60. Empty input
  // gives no line at all.
  for (size_t i = 0; i < all.size(); i += 76) out += all.substr(i, 76) + "\r\n";
  return out;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Whether the URL's host is this machine's loopback (a local relay: the mail never leaves the machine).
bool LoopbackHost(const std::string& url) {
  CURLU* parsed = curl_url();
  // Failing to parse counts as not loopback, which leads Deliver to demand TLS.
  if (!parsed) return false;
  bool loopback = false;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* host = nullptr;
    if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
      const std::string h = host;
      // The whole host is compared, so "localhost.example.com" doesn't match. libcurl gives an
      // IPv6 host with its brackets.
      loopback = h == "127.0.0.1" || h == "localhost" || h == "[::1]";
      curl_free(host);
    }
  }
  curl_url_cleanup(parsed);
  return loopback;
}

}  // namespace

// Walks the text by character, so the cut doesn't split one: with 99 of 100 bytes used, a 2-byte
// character ends the result at 99. Dropped characters don't count towards the limit. "Hi\r\nBcc:
// x" becomes "HiBcc: x", which stays one header line.
std::string MailService::CleanHeader(const std::string& text, size_t maxBytes) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t n = std::min(CharLength(c), text.size() - i);
    // C0 controls, DEL, and the C1 controls (U+0080..U+009F, "\xc2\x80".."\xc2\x9f") go.
    const bool control = c < 0x20 || c == 0x7f || (c == 0xc2 && n == 2 && static_cast<unsigned char>(text[i + 1]) < 0xa0);
    if (!control) {
      if (out.size() + n > maxBytes) break;
      out.append(text, i, n);
    }
    i += n;
  }
  return out;
}

namespace {

// The message being sent and how far libcurl has read it.
struct Upload {
  std::string data;
  size_t at = 0;
};

// libcurl's read callback: copies the next piece that fits the buffer and moves on. Returning 0
// once everything is read tells libcurl that the message is complete.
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
    // Beside the save: a mail that could not go waits on the device with the data it tells about.
    const fs::path outbox = fs::path(engine::Application::persistentDataPath()) / "outbox";
    // The environment is read once, when the service is first needed; later changes to it don't
    // reach this service. The values must keep the order of the fields in Settings.
    Settings settings{Env("TEASHOP_SMTP_URL"), Env("TEASHOP_SMTP_USER"), Env("TEASHOP_SMTP_PASSWORD"), outbox.string()};
    slot.service = std::make_shared<MailService>(std::move(settings));
  }
  return *slot.service;
}

// The slot lets go of the service it held, so a reference taken earlier from Current() is good
// only while something else owns that service.
void MailService::Install(std::shared_ptr<MailService> service) { engine::Engine::Get().Service<MailSlot>().service = std::move(service); }

MailService::MailService(Settings settings) : settings_(std::move(settings)) {
  // A scripted run's frames outrun the mail as they outrun the back end: each frame takes what the one
  // before handed over.
  if (engine::Engine* engine = engine::Engine::TryGet(); engine && BackendService::SettlesEachFrame())
    settleHook_ = engine->AddHook(engine::FramePhase::Input, [this] { WaitIdle(); });
}

MailService::~MailService() {
  // The hook goes first because it calls into this object. Waiting afterwards lets queued jobs,
  // which also hold this, finish while the members still exist.
  if (settleHook_ >= 0) {
    if (engine::Engine* engine = engine::Engine::TryGet()) engine->RemoveHook(settleHook_);
  }
  worker_.WaitIdle();
}

void MailService::WaitIdle() { worker_.WaitIdle(); }

// Writes to error only when a required attachment fails, so error must point to a string whenever
// the mail has one.
std::optional<std::string> MailService::Message(const Mail& mail, std::string* error) {
  std::string head = "From: " + CleanHeader(mail.from) + "\r\nTo: " + CleanHeader(mail.to) + "\r\nSubject: " +
                     HeaderValue(CleanHeader(mail.subject)) + "\r\nMIME-Version: 1.0\r\n";
  // Serves as the whole content of a plain mail or as the first part of a multipart one. The
  // closing CRLF puts a following boundary at the start of a line.
  const std::string text = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" +
                           CrLf(mail.body) + "\r\n";
  if (mail.attachments.empty()) return head + text;
  // Random, so that the mail's own text is unlikely to contain it; "=_" can't occur in Base64 at
  // all.
  const std::string boundary = "=_teashop_" + BackendCrypto::RandomHex(12);
  std::string message = head + "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n--" + boundary + "\r\n" + text;
  for (const MailAttachment& file : mail.attachments) {
    const std::optional<std::string> bytes = ReadFile(file.path);
    if (!bytes) {
      if (file.required) {
        *error = "the attachment " + file.name + " cannot be read";
        return std::nullopt;
      }
      // An optional file leaves no trace in the message. If none can be read, the multipart holds
      // just the text.
      continue;
    }
    const std::string name = CleanHeader(file.name, 100);
    message += "--" + boundary + "\r\nContent-Type: application/octet-stream; name=\"" + name +
               "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + name + "\"\r\n\r\n" +
               Base64Lines(*bytes);
  }
  return message + "--" + boundary + "--\r\n";
}

void MailService::Send(Mail mail, std::function<void(bool, const std::string&)> done) {
  engine::Recorder::Record("MailService", "Send", engine::Recorder::Join({CleanHeader(mail.to), CleanHeader(mail.subject)}));
  // Cleaned before the job is posted because Message puts this name in its error text, which is
  // logged and handed to the caller.
  for (MailAttachment& file : mail.attachments) file.name = CleanHeader(file.name, 100);
  // Looked up on the calling thread, so the job needn't ask for the current engine. The pointer
  // isn't owned: the engine must outlive the job.
  engine::MainThreadQueue* queue = &engine::Engine::Get().mainQueue();
  worker_.Post([this, mail = std::move(mail), done = std::move(done), queue] {
    std::string error;
    const bool sent = Deliver(mail, &error);
    if (!sent) engine::Log::Warning("MailService: the mail was not sent: " + error);
    if (done) queue->Push([done, sent, error] { done(sent, error); });
  });
}

bool MailService::Deliver(const Mail& mail, std::string* error) {
  // Built before the route is chosen, so a missing required attachment fails an outbox mail too.
  const std::optional<std::string> built = Message(mail, error);
  if (!built) return false;
  const std::string& message = *built;
  if (!settings_.Configured()) {
    std::error_code ec;
    // A failure here isn't checked on its own; the file below then can't be opened and the test of
    // out reports it.
    fs::create_directories(settings_.outbox, ec);
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    // The milliseconds order the files by time, and the random part separates mails kept in the
    // same millisecond.
    const fs::path file = fs::path(settings_.outbox) / (std::to_string(stamp) + "-" + BackendCrypto::RandomHex(4) + ".eml");
    std::ofstream out(file, std::ios::binary);
    out << message;
    if (!out) {
      *error = "the outbox " + settings_.outbox + " cannot be written";
      return false;
    }
    engine::Log::Info("MailService: no mail server; the mail is kept in the outbox");
    // Keeping the mail counts as success, so done receives true although no server has seen it.
    return true;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    *error = "no SMTP client";
    return false;
  }
  Upload upload{message, 0};
  // libcurl doesn't copy this list, so it is freed only after the transfer.
  curl_slist* recipients = curl_slist_append(nullptr, mail.to.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, settings_.url.c_str());
  // TLS or no mail; only a relay on this machine may take it in the clear.
  curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(LoopbackHost(settings_.url) ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  // The certificate must come from a trusted issuer and, by the value 2, name the host being
  // contacted.
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_USERNAME, settings_.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, settings_.password.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mail.from.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
  // Points at a local variable, which is valid because curl_easy_perform returns only when the
  // transfer is over.
  curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
  // Makes libcurl send a message, fed by the read callback, to the recipients.
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  // At most 15 seconds to connect and 60 for the whole exchange, which bounds how long one mail
  // holds up the worker and anyone in WaitIdle.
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
