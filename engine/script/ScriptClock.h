// The clock and time-zone words of the scenario scripts, read and written.
#pragma once
#include <chrono>
#include <string>

namespace engine {

class ScriptClock {
 public:
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;
  // "2026-12-27T09:00:00Z", "2026-12-27T18:00:00+09:00", "2026-12-27"; false for anything else.
  static bool Parse(const std::string& text, TimePoint& out);
  // "+09:00", "-05:30", "+9", "UTC"; false for anything else.
  static bool ParseZone(const std::string& text, int& minutes);
  // "2026-12-27T09:00:00Z".
  static std::string Format(TimePoint t);
};

}  // namespace engine
