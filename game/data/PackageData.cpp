#include "game/data/PackageData.h"

#include "game/core/JsonNode.h"
#include "game/data/TableReader.h"

namespace game {

PackageData PackageData::FromRow(const JsonNode& row) {
  PackageData r;
  r.code = TableReader::Text(row, "Code");
  r.itemcode1 = TableReader::Text(row, "ItemCode_1");
  r.count1 = TableReader::Text(row, "Count_1");
  if (r.count1.empty()) r.count1.push_back('1');  // an empty count is one piece
  r.itemcode2 = TableReader::Text(row, "ItemCode_2");
  r.count2 = TableReader::Text(row, "Count_2");
  if (r.count2.empty()) r.count2.push_back('1');  // an empty count is one piece
  r.itemcode3 = TableReader::Text(row, "ItemCode_3");
  r.count3 = TableReader::Text(row, "Count_3");
  if (r.count3.empty()) r.count3.push_back('1');  // an empty count is one piece
  r.itemcode4 = TableReader::Text(row, "ItemCode_4");
  r.count4 = TableReader::Text(row, "Count_4");
  if (r.count4.empty()) r.count4.push_back('1');  // an empty count is one piece
  r.itemcode5 = TableReader::Text(row, "ItemCode_5");
  r.count5 = TableReader::Text(row, "Count_5");
  if (r.count5.empty()) r.count5.push_back('1');  // an empty count is one piece
  r.itemcode6 = TableReader::Text(row, "ItemCode_6");
  r.count6 = TableReader::Text(row, "Count_6");
  if (r.count6.empty()) r.count6.push_back('1');  // an empty count is one piece
  r.itemcode7 = TableReader::Text(row, "ItemCode_7");
  r.count7 = TableReader::Text(row, "Count_7");
  if (r.count7.empty()) r.count7.push_back('1');  // an empty count is one piece
  return r;
}

}  // namespace game
