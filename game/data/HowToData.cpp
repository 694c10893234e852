/*
 * Turns one JSON table row into a how-to text record, copying each named column as text with no
 * number parsing or range checks.
 */
#include "game/data/HowToData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

HowToData HowToData::FromRow(const JsonNode& row) {
  HowToData r;
  r.code = TableReader::Text(row, "Code");
  r.image = TableReader::Text(row, "Image");
  r.textcode = TableReader::Text(row, "TextCode");
  r.posx = TableReader::Text(row, "PosX");
  r.posy = TableReader::Text(row, "PosY");
  r.fontsize = TableReader::Text(row, "FontSize");
  r.a = TableReader::Text(row, "A");
  r.alignmentw = TableReader::Text(row, "AlignmentW");
  r.alignmenth = TableReader::Text(row, "AlignmentH");
  // The key holds a space, unlike the other column names here, so the lookup needs it spelled this
  // way.
  r.materialpreset = TableReader::Text(row, "Material Preset");
  return r;
}

}  // namespace game
