// Asks a daytime-protocol server (TCP, port 13 unless the host names one: "host:port") for its time text.
#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace platform {

struct DaytimeReply {
  bool connected = false;  // a connection stood, whatever came after
  bool ok = false;         // the whole reply was read
  std::string text;
  std::string error;
};

class DaytimeClient {
 public:
  virtual ~DaytimeClient() = default;
  // Blocking; meant for a background thread. Connecting and reading each give up after the timeout.
  // onConnected, when given, runs as soon as the connection stands, before the reply is read.
  virtual DaytimeReply Query(const std::string& host, std::chrono::milliseconds timeout,
                             const std::function<void()>& onConnected = {});
};

}  // namespace platform
