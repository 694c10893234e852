#include "game/data/TableReader.h"

#include <charconv>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "game/core/JsonManager.h"
#include "game/data/TableCache.h"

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

// The first value of every row key the table's text names more than once (the parsed document
// keeps the last); rows is how many distinct keys the document holds.
std::unordered_map<std::string, JsonNode> FirstOfRepeatedRows(const std::string& fileName, const std::string& plain,
                                                              size_t rows) {
  std::unordered_map<std::string, JsonNode> firsts;
  std::optional<std::vector<Member>> members = ScanRootMembers(plain);
  if (!members || members->size() == rows) return firsts;
  std::unordered_set<std::string> seen;
  for (const Member& m : *members) {
    if (seen.insert(m.key).second) continue;
    if (firsts.count(m.key)) continue;
    engine::Log::Warning("DataTable: " + fileName + " names row \"" + m.key + "\" twice; the first row is kept");
    for (const Member& first : *members) {
      if (first.key != m.key) continue;
      firsts.emplace(m.key, JsonNode::Parse(std::string_view(plain).substr(first.begin, first.end - first.begin)));
      break;
    }
  }
  return firsts;
}

std::optional<std::vector<TableReader::Row>> RowsOf(const std::string& fileName, TableCache::Table& table) {
  const JsonNode& doc = table.document;
  if (!doc.IsObject()) {
    // Said once: the rows are made once per engine, and every later read gives the same nothing.
    engine::Log::Warning("DataTable: " + fileName + " " + (doc.IsNone() ? table.why : "is not an object of rows"));
    return std::nullopt;
  }
  std::vector<std::string> keys = doc.Keys();
  std::vector<JsonNode> cells = doc.Children();
  std::unordered_map<std::string, JsonNode> firsts = FirstOfRepeatedRows(fileName, table.plain, keys.size());
  std::vector<TableReader::Row> rows;
  rows.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    auto first = firsts.find(keys[i]);
    rows.push_back({std::move(keys[i]), first != firsts.end() ? first->second : std::move(cells[i])});
  }
  return rows;
}

}  // namespace

const std::vector<TableReader::Row>* TableReader::Read(const std::string& fileName) {
  JsonManager* json = JsonManager::instance();
  TableCache::Table* table =
      TableCache::Current().Get(TableCache::ResourceOf(json->m_strPath, fileName), json->CommonDataKey(), true);
  if (!table) return nullptr;
  if (!table->rows) {
    table->rows = RowsOf(fileName, *table);
    // The rows hold what the check needed; the text is not read again.
    std::string().swap(table->plain);
  }
  return *table->rows ? &**table->rows : nullptr;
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

std::optional<int> TableReader::Amount(const std::string& text, const std::string& what) {
  const std::optional<int> value = WholeNumber(text);
  if (value && *value >= 0) return value;
  engine::Log::Warning("Table: " + what + " \"" + text + "\" is no whole number from 0 up; not sold");
  return std::nullopt;
}

std::optional<int> TableReader::Price(const std::string& price, const std::string& what) {
  return price.empty() ? 0 : Amount(price, what);
}

std::optional<int> TableReader::Price(const std::vector<std::string>& prices, const std::string& what) {
  return prices.empty() ? 0 : Price(prices.front(), what);
}


}  // namespace game
