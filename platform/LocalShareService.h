// The local share sheet: records and logs each share (with the size of the attached file at that
// moment) and answers "Shared" to a local target on a later frame.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ShareService.h"

namespace platform {

class LocalShareService : public ShareService {
 public:
  struct Share {
    std::string filePath;  // empty for a text share
    std::string subject;
    std::string text;
    // Bytes of the file when it was shared; -1 when it was missing.
    std::intmax_t fileBytes = -1;
  };

  void ShareFile(const std::string& filePath, const std::string& subject, const std::string& text,
                 Answer answer) override;
  void ShareText(const std::string& subject, const std::string& text) override;

  const std::vector<Share>& shares() const { return shares_; }
  // The outcome and target the sheet reports.
  void SetAnswer(std::string result, std::string target) {
    result_ = std::move(result);
    target_ = std::move(target);
  }

 private:
  std::vector<Share> shares_;
  std::string result_ = "Shared";
  std::string target_ = "local";
};

}  // namespace platform
