// One row of the special shop tables (JsonShopData_SpecialShop.json and its free variant).
#pragma once
#include <string>
#include <vector>

namespace game {

// Enough for the reference parameter of FromRow.
class JsonNode;

// One item with dollar and heart offers side by side, each made of a price list and a count list.
struct SpecialShopData {
  // Not filled by FromRow, and neither is isuse.
  std::string temp;
  std::string itemcode;
  std::string category;
  // The four lists are split from separate cells, and nothing here makes their lengths agree.
  // Check both sizes before using one index on a price list and its count list.
  std::vector<std::string> spedollarprice;
  // The entries are still text and need converting before arithmetic.
  std::vector<std::string> dollarcount;
  std::vector<std::string> speheartprice;
  std::vector<std::string> heartcount;
  std::string isuse;
  std::string note;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static SpecialShopData FromRow(const JsonNode& row);

  std::string& Temp() { return temp; }
  const std::string& Temp() const { return temp; }
  std::string& Itemcode() { return itemcode; }
  const std::string& Itemcode() const { return itemcode; }
  std::string& Category() { return category; }
  const std::string& Category() const { return category; }
  // The non-const form exposes the list itself, so adding or removing entries changes the record
  // and can invalidate iterators held elsewhere.
  std::vector<std::string>& Spedollarprice() { return spedollarprice; }
  const std::vector<std::string>& Spedollarprice() const { return spedollarprice; }
  std::vector<std::string>& Dollarcount() { return dollarcount; }
  const std::vector<std::string>& Dollarcount() const { return dollarcount; }
  std::vector<std::string>& Speheartprice() { return speheartprice; }
  const std::vector<std::string>& Speheartprice() const { return speheartprice; }
  std::vector<std::string>& Heartcount() { return heartcount; }
  const std::vector<std::string>& Heartcount() const { return heartcount; }
  std::string& Isuse() { return isuse; }
  const std::string& Isuse() const { return isuse; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
