// The words after a command's name, with readers that fail with a clear message on a bad argument.
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/script/ScriptParser.h"

namespace engine {

class ScriptArgs {
 public:
  ScriptArgs() = default;
  ScriptArgs(std::vector<ScriptWord> words, std::string usage = {}) : words_(std::move(words)), usage_(std::move(usage)) {}

  size_t size() const { return words_.size(); }
  bool empty() const { return words_.empty(); }
  const ScriptWord& word(size_t i) const;
  const std::string& text(size_t i) const { return word(i).text; }
  const std::vector<ScriptWord>& words() const { return words_; }
  // The words from i on, as a new argument list (a check inside "wait until").
  ScriptArgs From(size_t i) const;

  // Fails unless there are between min and max words.
  void Expect(size_t min, size_t max) const;
  int64_t Integer(size_t i) const;
  // A whole number from min to max; any other word fails saying the range.
  int64_t Integer(size_t i, int64_t min, int64_t max) const;
  // The same, for what the game keeps in an int (a slot, a count, a price).
  int Int(size_t i, int min = 0, int max = std::numeric_limits<int>::max()) const;
  // A finite number; "inf" and "nan" fail, as no command can honour them.
  double Number(size_t i) const;
  double Number(size_t i, double min, double max) const;
  // "on"/"off", "true"/"false", "yes"/"no", "1"/"0".
  bool Flag(size_t i) const;
  // Seconds from "2.5s", "250ms", "10m", "1h", "2d", from 0 to kLongestSeconds; a bare number is not a
  // duration.
  double Seconds(size_t i) const;
  static bool IsDuration(const std::string& word);
  // The seconds of a duration word; -1 for any other word, a negative, endless or too long one.
  static double ParseSeconds(const std::string& word);
  // A hundred years: far past any script, and its milliseconds and frames still fit a 64-bit count.
  static constexpr double kLongestSeconds = 36500.0 * 86400.0;

  // "expected <what>, found <word>" as a failure.
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  std::vector<ScriptWord> words_;
  std::string usage_;
};

}  // namespace engine
