/*
 * Builds a season-pass stage record from a table row, copying eight cells as text.
 */
#include "game/data/SessonPassData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

SessonPassData SessonPassData::FromRow(const JsonNode& row) {
  SessonPassData r;
  r.code = TableReader::Text(row, "Code");
  r.level = TableReader::Text(row, "Level");
  r.need = TableReader::Text(row, "Need");
  r.gain = TableReader::Text(row, "Gain");
  r.gaincount = TableReader::Text(row, "GainCount");
  // The "Spe" pair is read from its own columns, independently of the plain gain and its count.
  r.spegain = TableReader::Text(row, "SpeGain");
  r.spegaincount = TableReader::Text(row, "SpeGainCount");
  r.date = TableReader::Text(row, "Date");
  return r;
}

}  // namespace game
