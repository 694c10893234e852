// One-line log messages ("Feature: event"), kept in a short history that tests and scripts can read.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  // The most recent lines, oldest first.
  static std::vector<std::string> Recent();
  static bool Contains(std::string_view fragment);
  static void ClearRecent();
  // Follows the log: the lines written after the cursor (a count of lines since the process began)
  // that the history still holds, and the cursor moved past them.
  static std::vector<std::string> Follow(uint64_t& cursor);
  // Quiet keeps the history but prints nothing below errors (benchmarks, the test runner).
  static void SetQuiet(bool quiet);
};

}  // namespace engine
