// Turns a parsed table into its rows in document order, keeping the first of a row key that the text
// names twice; done where the table is read (a reading thread), so the main thread finds them whole.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

class TableRows {
 public:
  struct Built {
    // None when the document is no object of rows.
    std::optional<std::vector<TableReader::Row>> rows;
    // The row keys the text names more than once, each once, in the order they repeat: the first row
    // of each is kept (the parsed document keeps the last). Logged by the table's first reader.
    std::vector<std::string> repeated;
  };

  // The rows of a document parsed from plain.
  static Built Of(const JsonNode& document, const std::string& plain);
};

}  // namespace game
