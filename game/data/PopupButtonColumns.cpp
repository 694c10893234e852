/*
 * Copies the button cells of a popup row into the record, sending the four caption codes through
 * the caller's resolver and keeping the other four cells as they are.
 */
#include "game/data/PopupButtonColumns.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

void PopupButtonColumns::ReadButtons(const JsonNode& row,
                                     const std::function<std::string(const std::string&)>& resolve) {
  // resolve is called without a check, and an empty std::function throws when called, so pass an
  // identity function to keep the codes.
  leftbuttoncode = resolve(TableReader::Text(row, "LeftButtonCode"));
  leftbuttonsmallcode = resolve(TableReader::Text(row, "LeftButtonSmallCode"));
  leftbuttontype = TableReader::Text(row, "LeftButtonType");
  leftbuttonicon = TableReader::Text(row, "LeftButtonIcon");
  rightbuttoncode = resolve(TableReader::Text(row, "RightButtonCode"));
  rightbuttonsmallcode = resolve(TableReader::Text(row, "RightButtonSmallCode"));
  rightbuttonoutline = TableReader::Text(row, "RightButtonOutline");
  rightbuttonicon = TableReader::Text(row, "RightButtonIcon");
}

}  // namespace game
