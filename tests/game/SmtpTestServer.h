// A mail server for tests: plain SMTP on a loopback address and a free port, one session at a time on a
// thread of its own, taking AUTH PLAIN and keeping what it was told (the commands and each message as sent,
// dot-stuffing undone; AUTH PLAIN's credentials as their own line when they come after it). It offers no STARTTLS, so a client that insists on TLS gives up before its password.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mail_test {

class SmtpTestServer {
 public:
  explicit SmtpTestServer(const char* address = "127.0.0.1") : address_(address) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = 0;
    ::inet_pton(AF_INET, address, &at.sin_addr);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(listener_, 4) != 0) {
      ::close(listener_);
      listener_ = -1;
      return;
    }
    socklen_t len = sizeof at;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &len);
    port_ = ntohs(at.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~SmtpTestServer() {
    stop_ = true;
    if (listener_ >= 0) {
      ::shutdown(listener_, SHUT_RDWR);
      ::close(listener_);
    }
    if (thread_.joinable()) thread_.join();
  }
  SmtpTestServer(const SmtpTestServer&) = delete;
  SmtpTestServer& operator=(const SmtpTestServer&) = delete;

  bool running() const { return port_ != 0; }
  std::string Url() const { return "smtp://" + address_ + ":" + std::to_string(port_); }
  std::vector<std::string> Commands() {
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
  }
  std::vector<std::string> Messages() {
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
  }

 private:
  void Serve() {
    while (!stop_) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      Session(client);
      ::close(client);
    }
  }
  static void Say(int client, const std::string& line) { (void)!::write(client, line.data(), line.size()); }
  // One line without its CRLF; false when the client has gone.
  bool ReadLine(int client, std::string& buffer, std::string& line) {
    for (;;) {
      const size_t end = buffer.find("\r\n");
      if (end != std::string::npos) {
        line = buffer.substr(0, end);
        buffer.erase(0, end + 2);
        return true;
      }
      char chunk[4096];
      const ssize_t n = ::read(client, chunk, sizeof chunk);
      if (n <= 0) return false;
      buffer.append(chunk, static_cast<size_t>(n));
    }
  }
  void Session(int client) {
    std::string buffer;
    std::string line;
    Say(client, "220 localhost test mail server\r\n");
    while (ReadLine(client, buffer, line)) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        commands_.push_back(line);
      }
      const std::string verb = line.substr(0, 4);
      if (verb == "EHLO") {
        Say(client, "250-localhost\r\n250-AUTH PLAIN\r\n250 8BITMIME\r\n");
      } else if (verb == "AUTH") {
        // Without the initial response the credentials come on the next line.
        if (line == "AUTH PLAIN") {
          Say(client, "334 \r\n");
          if (!ReadLine(client, buffer, line)) return;
          std::lock_guard<std::mutex> lock(mutex_);
          commands_.push_back(line);
        }
        Say(client, "235 2.7.0 accepted\r\n");
      } else if (verb == "MAIL" || verb == "RCPT") {
        Say(client, "250 2.1.0 ok\r\n");
      } else if (verb == "DATA") {
        Say(client, "354 go on\r\n");
        std::string message;
        while (ReadLine(client, buffer, line) && line != ".") message += (line.rfind("..", 0) == 0 ? line.substr(1) : line) + "\r\n";
        {
          std::lock_guard<std::mutex> lock(mutex_);
          messages_.push_back(message);
        }
        Say(client, "250 2.0.0 queued\r\n");
      } else if (verb == "QUIT") {
        Say(client, "221 bye\r\n");
        return;
      } else {
        Say(client, "502 5.5.2 not here\r\n");
      }
    }
  }

  std::string address_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> commands_;
  std::vector<std::string> messages_;
};

}  // namespace mail_test
