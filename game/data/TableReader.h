// Reads the game's data tables as rows in document order, keeping the first of a row key that a
// table names twice, and the cell conversions every table loader shares.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/JsonNode.h"

namespace game {

class TableReader {
 public:
  struct Row {
    std::string id;
    JsonNode cells;
  };

  // The rows of a table in JsonManager's table folder, decrypted; null when the table is missing,
  // cannot be read or is not an object of rows. A row key that appears twice keeps its first row
  // (the JSON reader alone would keep the last) and is logged. The rows are built once per engine
  // (TableCache) and their cells share one document: read them, never change them. The rows stay
  // the cache's (no copy per reader), valid until the engine ends or the cache is cleared: keep
  // what you need of them, never the pointer.
  static const std::vector<Row>* Read(const std::string& fileName);

  // A cell as text: a text itself, a number's decimal text; the empty text for a missing column.
  static std::string Text(const JsonNode& row, const char* column);
  // The text split at every comma, empty pieces kept: "" gives one empty piece.
  static std::vector<std::string> Split(const std::string& text);
  // A whole number as the runtime's integer parse takes it (blanks around, a sign, 32 bits).
  static std::optional<int> WholeNumber(const std::string& text);
  // A price or a count a shop sells by: a whole number from 0 up. Anything else is none, with a
  // log line naming what it belongs to, so the row is not sold rather than sold for nothing.
  static std::optional<int> Amount(const std::string& text, const std::string& what);
  // A shop row's price as Amount reads it, where no price at all (empty text) is 0: the table's
  // free goods. The list form reads its first price.
  static std::optional<int> Price(const std::string& price, const std::string& what);
  static std::optional<int> Price(const std::vector<std::string>& prices, const std::string& what);
};

}  // namespace game
