/*
 * Copies the cells of one customer profile row into a record as plain text, without checking them;
 * DataBaseManager rejects a repeated code when it files the record, so no uniqueness test happens
 * here.
 */
#include "game/data/CustomerInfoData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

CustomerInfoData CustomerInfoData::FromRow(const JsonNode& row) {
  CustomerInfoData r;
  r.code = TableReader::Text(row, "Code");
  r.namekor = TableReader::Text(row, "NameKor");
  r.nameeng = TableReader::Text(row, "NameEng");
  r.contextkor = TableReader::Text(row, "ContextKor");
  r.contexteng = TableReader::Text(row, "ContextEng");
  r.contextkorlong = TableReader::Text(row, "ContextKorLong");
  r.contextenglong = TableReader::Text(row, "ContextEngLong");
  r.note = TableReader::Text(row, "Note");
  r.comment = TableReader::Text(row, "Comment");
  return r;
}

}  // namespace game
