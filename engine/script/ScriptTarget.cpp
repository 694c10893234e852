/*
 * Sorts a script word into a target by its form alone: quotes decide first, then a leading '@',
 * and anything else is taken as a path without looking it up.
 */
#include "engine/script/ScriptTarget.h"

#include <cmath>
#include <cstdlib>

#include "engine/script/ScriptFailure.h"

namespace engine {

namespace {
bool ParseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  // strtof stops at the first character it can't use, so end must reach the end of the string:
  // "12px" fails here, and "inf" fails the finite test.
  return end == s.c_str() + s.size() && std::isfinite(out);
}
}  // namespace

ScriptTarget ScriptTarget::Parse(const ScriptWord& word) {
  ScriptTarget t;
  if (word.quoted) {
    t.kind = Kind::Text;
    t.value = word.text;
    return t;
  }
  if (word.text.empty()) throw ScriptFailure("empty target");
  if (word.text[0] == '@') {
    std::string rest = word.text.substr(1);
    // The first comma splits the point, so "@1,2,3" fails on "2,3".
    size_t comma = rest.find(',');
    if (comma == std::string::npos || !ParseFloat(rest.substr(0, comma), t.point.x) ||
        !ParseFloat(rest.substr(comma + 1), t.point.y)) {
      throw ScriptFailure("expected a screen point like @540,960, found '" + word.text + "'");
    }
    t.kind = Kind::Point;
    t.value = word.text;
    return t;
  }
  t.kind = Kind::Path;
  t.value = word.text;
  return t;
}

std::string ScriptTarget::Describe() const {
  switch (kind) {
    case Kind::Text:
      return "\"" + value + "\"";
    case Kind::Point:
    case Kind::Path:
      break;
  }
  return value;
}

}  // namespace engine
