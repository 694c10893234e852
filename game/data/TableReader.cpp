/*
 * Gives loaders a table's rows from the shared cache and turns cell text into lists, whole numbers
 * and prices. Conversions report bad text as an empty optional, never as 0, so callers can tell a
 * refused price from a free one.
 */
#include "game/data/TableReader.h"

#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/JsonManager.h"
#include "game/data/TableCache.h"

namespace game {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

const std::vector<TableReader::Row>* TableReader::Read(const std::string& fileName) {
  JsonManager* json = JsonManager::instance();
  TableCache::Table* table =
      TableCache::Current().Get(TableCache::ResourceOf(json->m_strPath, fileName), json->CommonDataKey(), true);
  if (!table) return nullptr;
  // The flag sits on the cached table, so clearing the cache lets the warnings be logged again.
  if (!table->rowsSaid) {
    // Said once: the rows are made once per engine, and every later read gives the same.
    table->rowsSaid = true;
    if (!table->rows) {
      engine::Log::Warning("DataTable: " + fileName + " " +
                           (table->document.IsNone() ? table->why : "is not an object of rows"));
    }
    for (const std::string& key : table->repeatedRows) {
      engine::Log::Warning("DataTable: " + fileName + " names row \"" + key + "\" twice; the first row is kept");
    }
  }
  return table->rows ? &*table->rows : nullptr;
}

std::string TableReader::Text(const JsonNode& row, const char* column) { return row.MemberValue(column); }

// "a,,b" gives "a", "" and "b"; "a," gives "a" and "", because the rest after the last comma is
// always added.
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
  // from_chars takes a minus but no plus, so the plus is skipped by hand; without the next check
  // "+-5" would pass as -5.
  if (b < e && text[b] == '+') {
    ++b;
    if (b < e && text[b] == '-') return std::nullopt;
  }
  if (b >= e) return std::nullopt;
  // Parsed in 64 bits so that "3000000000" is read whole and then refused by the int range test
  // below; longer numbers already fail in from_chars.
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, v);
  // Parsing must reach the end of the trimmed text: "12a" stops at the "a" and is refused instead
  // of read as 12.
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

// Only text of length zero is free; a single blank goes to Amount, which logs and refuses it.
std::optional<int> TableReader::Price(const std::string& price, const std::string& what) {
  return price.empty() ? 0 : Amount(price, what);
}

// Later pieces are ignored: "5,7" once split costs 5. An empty cell, split into one empty piece,
// still ends up as 0.
std::optional<int> TableReader::Price(const std::vector<std::string>& prices, const std::string& what) {
  return prices.empty() ? 0 : Price(prices.front(), what);
}


}  // namespace game
