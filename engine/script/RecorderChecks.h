// The scenario checks on the recorder: whether a stand-in or a platform service was asked something.
#pragma once
#include <optional>
#include <string>

#include "engine/script/ScriptCommandTable.h"

namespace engine {

class Recorder;

class RecorderChecks {
 public:
  // "check recorded SOURCE CALL [DETAIL]" and "check recorded-count SOURCE CALL N", both usable in
  // "wait until".
  static void Register(ScriptCommandTable& table);

  // Holds when the source was asked that call, with exactly that detail when one is given.
  static ScriptCheckResult Recorded(const Recorder& recorder, const std::string& source, const std::string& call,
                                    const std::optional<std::string>& detail);
  // Holds when the source was asked that call exactly count times.
  static ScriptCheckResult RecordedCount(const Recorder& recorder, const std::string& source, const std::string& call,
                                         int count);
};

}  // namespace engine
