/*
 * Records and logs a share at once, then queues a file share's answer for the main thread with the
 * result and target that were set when the share was made.
 */
#include "platform/LocalShareService.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Recorder.h"

namespace platform {

void LocalShareService::ShareFile(const std::string& filePath, const std::string& subject, const std::string& text,
                                  Answer answer) {
  std::error_code ec;
  // The error_code overload reports a missing file through ec instead of throwing, so such a share
  // is still recorded and answered.
  const auto size = std::filesystem::file_size(filePath, ec);
  // The size at this moment: a picture written after the share would not be the one offered.
  const std::string bytes = ec ? "-1" : std::to_string(size);
  engine::Recorder::Record("LocalShareService", "ShareFile", engine::Recorder::Join({filePath, subject, text, bytes}));
  engine::Log::Info("Share: file " + filePath + " \"" + subject + "\" \"" + text + "\"");
  engine::MainThreadQueue::Post([answer = std::move(answer), result = result_, target = target_] {
    if (answer) answer(result, target);
  });
}

// Takes no answer, so nothing is queued and the record and log line are its whole effect.
void LocalShareService::ShareText(const std::string& subject, const std::string& text) {
  engine::Recorder::Record("LocalShareService", "ShareText", engine::Recorder::Join({subject, text}));
  engine::Log::Info("Share: text \"" + subject + "\" \"" + text + "\"");
}

}  // namespace platform
