#include "game/data/TableRows.h"

#include <unordered_map>
#include <unordered_set>

namespace game {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

void SkipBlanks(const std::string& s, size_t& at) {
  while (at < s.size() && Blank(s[at])) ++at;
}

// Moves past the string starting at s[at] == '"'; false when it never closes.
bool SkipString(const std::string& s, size_t& at) {
  for (++at; at < s.size(); ++at) {
    if (s[at] == '\\') {
      ++at;
    } else if (s[at] == '"') {
      ++at;
      return true;
    }
  }
  return false;
}

// Moves past one value; false on text the scan cannot follow.
bool SkipValue(const std::string& s, size_t& at) {
  if (at >= s.size()) return false;
  if (s[at] == '"') return SkipString(s, at);
  if (s[at] == '{' || s[at] == '[') {
    int depth = 0;
    while (at < s.size()) {
      const char c = s[at];
      if (c == '"') {
        if (!SkipString(s, at)) return false;
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') {
        --depth;
        if (depth == 0) {
          ++at;
          return true;
        }
      }
      ++at;
    }
    return false;
  }
  while (at < s.size() && s[at] != ',' && s[at] != '}' && s[at] != ']' && !Blank(s[at])) ++at;
  return true;
}

struct Member {
  std::string key;
  size_t begin = 0;
  size_t end = 0;
};

// A member name as written between its quotes; only a name with an escape needs the JSON reader.
std::string KeyText(std::string_view quoted) {
  if (quoted.find('\\') == std::string_view::npos) return std::string(quoted.substr(1, quoted.size() - 2));
  return JsonNode::Parse(quoted).Value();
}

// The members of the root object in document order, repeats included; nothing when the text is
// not an object the scan can follow (the full parse has judged the text by then).
std::optional<std::vector<Member>> ScanRootMembers(const std::string& s) {
  std::vector<Member> members;
  size_t at = 0;
  SkipBlanks(s, at);
  if (at >= s.size() || s[at] != '{') return std::nullopt;
  ++at;
  SkipBlanks(s, at);
  if (at < s.size() && s[at] == '}') return members;
  while (at < s.size()) {
    SkipBlanks(s, at);
    if (at >= s.size() || s[at] != '"') return std::nullopt;
    const size_t keyBegin = at;
    if (!SkipString(s, at)) return std::nullopt;
    Member m;
    m.key = KeyText(std::string_view(s).substr(keyBegin, at - keyBegin));
    SkipBlanks(s, at);
    if (at >= s.size() || s[at] != ':') return std::nullopt;
    ++at;
    SkipBlanks(s, at);
    m.begin = at;
    if (!SkipValue(s, at)) return std::nullopt;
    m.end = at;
    members.push_back(std::move(m));
    SkipBlanks(s, at);
    if (at < s.size() && s[at] == ',') {
      ++at;
      continue;
    }
    if (at < s.size() && s[at] == '}') return members;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

TableRows::Built TableRows::Of(const JsonNode& document, const std::string& plain) {
  Built built;
  if (!document.IsObject()) return built;
  std::vector<std::string> keys = document.Keys();
  std::vector<JsonNode> cells = document.Children();
  // The first value of every row key the text names more than once.
  std::unordered_map<std::string, JsonNode> firsts;
  std::optional<std::vector<Member>> members = ScanRootMembers(plain);
  if (members && members->size() != keys.size()) {
    std::unordered_set<std::string> seen;
    for (const Member& m : *members) {
      if (seen.insert(m.key).second || firsts.count(m.key)) continue;
      built.repeated.push_back(m.key);
      for (const Member& first : *members) {
        if (first.key != m.key) continue;
        firsts.emplace(m.key, JsonNode::Parse(std::string_view(plain).substr(first.begin, first.end - first.begin)));
        break;
      }
    }
  }
  std::vector<TableReader::Row>& rows = built.rows.emplace();
  rows.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    auto first = firsts.find(keys[i]);
    rows.push_back({std::move(keys[i]), first != firsts.end() ? first->second : std::move(cells[i])});
  }
  return built;
}

}  // namespace game
