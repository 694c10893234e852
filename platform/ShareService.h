// The device's share sheet: a file with a subject and text, or plain text. An interface with a
// local implementation; one service per running engine.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

class ShareService {
 public:
  // What the sheet reports back: the outcome ("Shared", "NotShared", "Unknown") and the chosen app.
  using Answer = std::function<void(const std::string& result, const std::string& target)>;

  virtual ~ShareService() = default;

  // Opens the sheet with the file attached; the answer runs on the main thread on a later frame.
  virtual void ShareFile(const std::string& filePath, const std::string& subject, const std::string& text,
                         Answer answer) = 0;
  // Sends a plain-text share (no sheet, no answer).
  virtual void ShareText(const std::string& subject, const std::string& text) = 0;

  static ShareService& Current();
  static void Install(std::shared_ptr<ShareService> service);
};

}  // namespace platform
