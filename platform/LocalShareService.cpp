#include "platform/LocalShareService.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace platform {

void LocalShareService::ShareFile(const std::string& filePath, const std::string& subject, const std::string& text,
                                  Answer answer) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(filePath, ec);
  shares_.push_back({filePath, subject, text, ec ? -1 : static_cast<std::intmax_t>(size)});
  engine::Log::Info("Share: file " + filePath + " \"" + subject + "\" \"" + text + "\"");
  engine::MainThreadQueue::Post([answer = std::move(answer), result = result_, target = target_] {
    if (answer) answer(result, target);
  });
}

void LocalShareService::ShareText(const std::string& subject, const std::string& text) {
  shares_.push_back({"", subject, text, -1});
  engine::Log::Info("Share: text \"" + subject + "\" \"" + text + "\"");
}

}  // namespace platform
