/*
 * Adds two checks that look up what the shared Recorder noted under a source and a call name. The
 * registered handlers read the words and insist on a running game, then pass the recorder to the
 * static functions that decide. Results are returned rather than thrown, so "wait until" can ask
 * again after each frame.
 */
#include "engine/script/RecorderChecks.h"

#include <vector>

#include "engine/core/Recorder.h"
#include "engine/script/ScenarioRunner.h"

namespace engine {

namespace {

// The details the source's calls of that name carried, the latest few, for the report.
std::string Seen(const Recorder& recorder, const std::string& source, const std::string& call) {
  const std::vector<std::string> details = recorder.Details(source, call);
  if (details.empty()) return "no " + source + " " + call + " recorded";
  constexpr size_t kShown = 6;
  std::string out = std::to_string(details.size()) + " recorded:";
  // With 8 details, from is 2: the text starts "8 recorded: ..." and lists the last six. The
  // comparison keeps the unsigned subtraction from wrapping when there are fewer than six.
  const size_t from = details.size() > kShown ? details.size() - kShown : 0;
  if (from > 0) out += " ...";
  for (size_t i = from; i < details.size(); ++i) out += " [" + details[i] + "]";
  return out;
}

}  // namespace

ScriptCheckResult RecorderChecks::Recorded(const Recorder& recorder, const std::string& source, const std::string& call,
                                           const std::optional<std::string>& detail) {
  for (const std::string& d : recorder.Details(source, call)) {
    // Without a detail the first entry is enough. A given detail must equal the whole entry, and
    // an empty one matches only an empty entry.
    if (!detail || d == *detail) return ScriptCheckResult::Pass();
  }
  std::string expected = source + " " + call;
  if (detail) expected += " [" + *detail + "]";
  return ScriptCheckResult::Fail(expected, Seen(recorder, source, call));
}

ScriptCheckResult RecorderChecks::RecordedCount(const Recorder& recorder, const std::string& source,
                                                const std::string& call, int count) {
  const int found = recorder.Count(source, call);
  // One call too many fails just like one too few.
  if (found == count) return ScriptCheckResult::Pass();
  return ScriptCheckResult::Fail(std::to_string(count) + " of " + source + " " + call, Seen(recorder, source, call));
}

void RecorderChecks::Register(ScriptCommandTable& table) {
  table.AddCheck("recorded", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 3);
    // Called for its throw: the recorder is reached without the engine, so the check would
    // otherwise go on with no game running.
    r.engine();
    const std::optional<std::string> detail = a.size() == 3 ? std::optional<std::string>(a.text(2)) : std::nullopt;
    return Recorded(Recorder::Get(), a.text(0), a.text(1), detail);
  }, "check recorded SOURCE CALL [\"DETAIL\"]");

  table.AddCheck("recorded-count", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(3, 3);
    r.engine();
    return RecordedCount(Recorder::Get(), a.text(0), a.text(1), a.Int(2));
  }, "check recorded-count SOURCE CALL N");
}

}  // namespace engine
