// The spinning run as the save keeps it under "Spinn": "end/soul,thread/auto/count", read leniently.
#pragma once
#include <string>

namespace game {

struct SpinRecord {
  // The general key of the run.
  static constexpr const char* kKey = "Spinn";

  // "yyyyMMddHHmmss" device UTC; empty for a manual run or no run.
  std::string m_endTime;
  // -1 when the record names none.
  int m_oolCode = -1;
  int m_threadCode = -1;
  bool m_isAuto = false;
  // At least 1.
  int m_count = 1;

  // Fewer than two "/" fields read as no run. The flag is the last field of a two- or three-field
  // record and the second-to-last of a longer one, "true" in any case; the count is the last of four
  // or more fields, and anything below 2 or unreadable is 1.
  static SpinRecord Parse(const std::string& text);
  // The saved text; the end time is given ready (empty when the run has no time).
  static std::string Text(const std::string& endTime, int oolCode, int threadCode, bool isAuto, int count);
};

}  // namespace game
