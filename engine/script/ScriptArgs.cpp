/*
 * Turns the words of one script line into numbers, switches and durations, and stops the line with
 * a ScriptFailure when a word does not fit. The readers fetch their word through text(), so a
 * missing argument fails there before any parsing starts. The parsing helpers answer false or -1
 * and leave the throwing to their callers, which word the message and hand it to Fail to have the
 * usage added.
 */
#include "engine/script/ScriptArgs.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/script/ScriptFailure.h"

namespace engine {

namespace {
// strtod stops at the first character it cannot use, so the end pointer must reach the end of the
// word: "12x" stops after 12 and is refused. An overflow such as "1e999" gives infinity, which
// isfinite turns away.
bool ParseDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

std::string Shown(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// from_chars takes neither a leading '+' nor blanks, and reports a value past 64 bits as an error
// instead of wrapping it.
bool ParseInteger(const std::string& s, int64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

const ScriptWord& ScriptArgs::word(size_t i) const {
  // The index counts from 0 but the message from 1, so word(0) on an empty list reports argument
  // 1.
  if (i >= words_.size()) Fail("missing argument " + std::to_string(i + 1));
  return words_[i];
}

ScriptArgs ScriptArgs::From(size_t i) const {
  std::vector<ScriptWord> rest;
  if (i < words_.size()) rest.assign(words_.begin() + static_cast<std::ptrdiff_t>(i), words_.end());
  return ScriptArgs(std::move(rest), usage_);
}

void ScriptArgs::Expect(size_t min, size_t max) const {
  if (words_.size() < min) Fail("too few arguments");
  if (words_.size() > max) Fail("too many arguments");
}

int64_t ScriptArgs::Integer(size_t i) const {
  int64_t v = 0;
  if (!ParseInteger(text(i), v)) Fail("expected a whole number, found '" + text(i) + "'");
  return v;
}

int64_t ScriptArgs::Integer(size_t i, int64_t min, int64_t max) const {
  int64_t v = 0;
  if (!ParseInteger(text(i), v) || v < min || v > max) {
    Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", found '" + text(i) +
         "'");
  }
  return v;
}

int ScriptArgs::Int(size_t i, int min, int max) const { return static_cast<int>(Integer(i, min, max)); }

double ScriptArgs::Number(size_t i) const {
  double v = 0;
  if (!ParseDouble(text(i), v)) Fail("expected a number, found '" + text(i) + "'");
  return v;
}

double ScriptArgs::Number(size_t i, double min, double max) const {
  double v = 0;
  if (!ParseDouble(text(i), v) || v < min || v > max) {
    Fail("expected a number from " + Shown(min) + " to " + Shown(max) + ", found '" + text(i) + "'");
  }
  return v;
}

bool ScriptArgs::Flag(size_t i) const {
  const std::string& s = text(i);
  if (s == "on" || s == "true" || s == "yes" || s == "1") return true;
  if (s == "off" || s == "false" || s == "no" || s == "0") return false;
  Fail("expected on or off, found '" + s + "'");
}

bool ScriptArgs::IsDuration(const std::string& word) { return ParseSeconds(word) >= 0.0; }

double ScriptArgs::ParseSeconds(const std::string& word) {
  struct Unit {
    const char* suffix;
    double seconds;
  };
  // Longest suffix first so "ms" is not read as "s".
  static const Unit units[] = {{"ms", 0.001}, {"s", 1.0}, {"m", 60.0}, {"h", 3600.0}, {"d", 86400.0}};
  for (const Unit& u : units) {
    std::string suffix = u.suffix;
    // The size test needs at least one character before the suffix, so a lone "s" is no duration.
    if (word.size() <= suffix.size() || word.compare(word.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    double v = 0;
    if (!ParseDouble(word.substr(0, word.size() - suffix.size()), v) || v < 0) return -1.0;
    // "250ms" leaves "250", and 250 * 0.001 gives 0.25 seconds.
    const double seconds = v * u.seconds;
    return seconds <= kLongestSeconds ? seconds : -1.0;
  }
  return -1.0;
}

double ScriptArgs::Seconds(size_t i) const {
  double s = ParseSeconds(text(i));
  if (s < 0) Fail("expected a duration like 2.5s, from 0s to 36500d, found '" + text(i) + "'");
  return s;
}

void ScriptArgs::Fail(const std::string& message) const {
  throw ScriptFailure(usage_.empty() ? message : message + " (usage: " + usage_ + ")");
}

}  // namespace engine
