/*
 * Converts between script text and UTC time points with millisecond precision, and reads zone
 * offsets as signed minutes. Both parsers answer false on bad input and write their result just
 * before answering true, so a caller's value survives a failed parse. Parse walks the text with
 * one position, through date, time, fraction and suffix, and checks the field ranges before it
 * builds the time.
 */
#include "engine/script/ScriptClock.h"

#include <cctype>
#include <cstdio>

#include "engine/core/DeviceClock.h"

namespace engine {

// "2026-12-27T09:00:00Z", "2026-12-27T18:00:00+09:00", "2026-12-27".
bool ScriptClock::Parse(const std::string& s, TimePoint& out) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, consumed = 0;
  // %n stores how many characters were read but is not counted in sscanf's result, so 3 means the
  // whole date was read.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &consumed) != 3) return false;
  size_t pos = static_cast<size_t>(consumed);
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    int n = 0;
    if (std::sscanf(s.c_str() + pos + 1, "%2d:%2d:%2d%n", &h, &mi, &sec, &n) != 3) return false;
    pos += 1 + static_cast<size_t>(n);
  }
  int millis = 0;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
      // Digits past the third are skipped, not rounded, and the loop below pads short fractions:
      // ".5" becomes 500 ms and ".1234" becomes 123 ms.
      if (digits < 3) millis = millis * 10 + (s[pos] - '0');
      ++digits;
      ++pos;
    }
    for (; digits < 3; ++digits) millis *= 10;
  }
  int offset = 0;
  if (pos < s.size()) {
    if (s[pos] == 'Z' && pos + 1 == s.size()) {
      pos = s.size();
    } else if (s[pos] == '+' || s[pos] == '-') {
      int oh = 0, om = 0;
      if (std::sscanf(s.c_str() + pos + 1, "%2d:%2d", &oh, &om) != 2) return false;
      if (oh < 0 || oh > 14 || om < 0 || om > 59) return false;
      offset = (oh * 60 + om) * (s[pos] == '-' ? -1 : 1);
      pos = s.size();
    } else {
      return false;
    }
  }
  using namespace std::chrono;
  year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || sec < 0 || sec > 60) return false;
  // The offset is subtracted to get back to UTC: 18:00 at +09:00 has an offset of 540 minutes and
  // becomes 09:00. A second of 60 rolls into the next minute.
  out = time_point_cast<milliseconds>(sys_days(ymd)) + hours(h) + minutes(mi) + seconds(sec) + milliseconds(millis) -
        minutes(offset);
  return true;
}

// "+09:00", "-05:30", "+9", "UTC".
bool ScriptClock::ParseZone(const std::string& s, int& minutes) {
  if (s == "UTC" || s == "Z" || s == "utc") {
    minutes = 0;
    return true;
  }
  if (s.size() < 2 || (s[0] != '+' && s[0] != '-')) return false;
  // Digits only, at most two a field: a second sign or an endless hour is no zone.
  size_t i = 1;
  // Each call goes on from the shared position i and fails if it reads no digit.
  auto field = [&](int& out) {
    const size_t start = i;
    while (i < s.size() && i - start < 2 && std::isdigit(static_cast<unsigned char>(s[i]))) {
      out = out * 10 + (s[i++] - '0');
    }
    return i > start;
  };
  int h = 0, m = 0;
  if (!field(h)) return false;
  // The comma steps over the colon before the minutes are read, so "+9" is 540 and "-05:30" is
  // -330, while "+9:" and "+0930" fail.
  if (i < s.size() && (s[i] != ':' || (++i, !field(m)))) return false;
  if (i != s.size() || h > 14 || m > 59) return false;
  minutes = (h * 60 + m) * (s[0] == '-' ? -1 : 1);
  return true;
}

std::string ScriptClock::Format(TimePoint t) {
  const auto c = DeviceClock::CivilOf(t);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return buf;
}

}  // namespace engine
