// The local share sheet: records ("filePath subject text bytes", bytes -1 for a missing file; "subject
// text" for a text share) and logs each share, and answers "Shared" to a local target on a later frame.
#pragma once
#include <string>

#include "platform/ShareService.h"

namespace platform {

class LocalShareService : public ShareService {
 public:
  void ShareFile(const std::string& filePath, const std::string& subject, const std::string& text,
                 Answer answer) override;
  void ShareText(const std::string& subject, const std::string& text) override;

  // The outcome and target the sheet reports.
  void SetAnswer(std::string result, std::string target) {
    result_ = std::move(result);
    target_ = std::move(target);
  }

 private:
  std::string result_ = "Shared";
  std::string target_ = "local";
};

}  // namespace platform
