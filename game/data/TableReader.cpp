#include "game/data/TableReader.h"

#include <charconv>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/JsonManager.h"
#include "game/core/TextCipher.h"
#include "game/core/TextUtil.h"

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
    m.key = JsonNode::Parse(std::string_view(s).substr(keyBegin, at - keyBegin)).Value();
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

std::string ResourcePath(const std::string& folder, const std::string& fileName) {
  std::string path = folder + "/" + fileName;
  for (size_t at = path.find(".json"); at != std::string::npos; at = path.find(".json", at)) path.erase(at, 5);
  return path;
}

// The first value of every row key the table names more than once.
std::unordered_map<std::string, JsonNode> FirstOfRepeatedRows(const std::string& fileName) {
  std::unordered_map<std::string, JsonNode> firsts;
  JsonManager* json = JsonManager::instance();
  std::optional<std::string> raw = engine::Resources::LoadText(ResourcePath(json->m_strPath, fileName));
  if (!raw) return firsts;
  std::optional<std::string> plain = TextCipher::Decrypt(*raw, json->CommonDataKey());
  if (!plain) return firsts;
  if (plain->size() >= 3 && plain->compare(0, 3, "\xEF\xBB\xBF") == 0) plain->erase(0, 3);
  std::optional<std::vector<Member>> members = ScanRootMembers(*plain);
  if (!members) return firsts;
  std::unordered_set<std::string> seen;
  for (const Member& m : *members) {
    if (seen.insert(m.key).second) continue;
    if (firsts.count(m.key)) continue;
    engine::Log::Warning("DataTable: " + fileName + " names row \"" + m.key + "\" twice; the first row is kept");
    for (const Member& first : *members) {
      if (first.key != m.key) continue;
      firsts.emplace(m.key, JsonNode::Parse(std::string_view(*plain).substr(first.begin, first.end - first.begin)));
      break;
    }
  }
  return firsts;
}

}  // namespace

std::optional<std::vector<TableReader::Row>> TableReader::Read(const std::string& fileName) {
  JsonNode doc = JsonManager::instance()->Get_JsonData(fileName, true);
  if (!doc.IsObject()) return std::nullopt;
  std::vector<std::string> keys = doc.Keys();
  std::unordered_map<std::string, JsonNode> firsts = FirstOfRepeatedRows(fileName);
  std::vector<Row> rows;
  rows.reserve(keys.size());
  for (std::string& key : keys) {
    auto first = firsts.find(key);
    JsonNode cells = first != firsts.end() ? first->second : doc[key];
    rows.push_back({std::move(key), std::move(cells)});
  }
  return rows;
}

std::string TableReader::Text(const JsonNode& row, const char* column) { return row[column].Value(); }

std::vector<std::string> TableReader::Split(const std::string& text) {
  std::vector<std::string> pieces;
  size_t from = 0;
  while (true) {
    const size_t comma = text.find(',', from);
    if (comma == std::string::npos) {
      pieces.push_back(text.substr(from));
      return pieces;
    }
    pieces.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
}

std::optional<int> TableReader::WholeNumber(const std::string& text) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && Blank(text[b])) ++b;
  while (e > b && Blank(text[e - 1])) --e;
  if (b < e && text[b] == '+') {
    ++b;
    if (b < e && text[b] == '-') return std::nullopt;
  }
  if (b >= e) return std::nullopt;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, v);
  if (ec != std::errc() || end != text.data() + e) return std::nullopt;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

std::string TableReader::Lower(std::string text) { return TextUtil::ToLower(std::move(text)); }

}  // namespace game
