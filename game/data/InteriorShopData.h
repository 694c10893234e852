// One row of the interior shop table (JsonShopData_Interior.json).
#pragma once
#include <string>

namespace game {

// Declared only, since FromRow takes the row by reference; this keeps the JSON header out of files
// that include this one.
class JsonNode;

// A plain value type: copying it copies all its strings, so a changed copy does not affect the
// record it came from.
struct InteriorShopData {
  // FromRow does not read a column for this field, so it is empty in a freshly read record.
  std::string temp;
  std::string itemcode;
  std::string categoryoutput;
  std::string subinfo;
  std::string type;
  std::string pricetype;
  // Held as text, so comparing two prices directly compares characters: "1000" sorts before "200".
  // Convert before doing arithmetic or ordering.
  std::string price;
  // This field and the next two are also left empty by FromRow; a value appears only if other code
  // sets it.
  std::string sellprice;
  std::string colortint;
  std::string isuse;
  std::string note;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static InteriorShopData FromRow(const JsonNode& row);

  // The non-const accessors give write access to the stored field, while a const record offers
  // only the read-only overloads.
  std::string& Temp() { return temp; }
  const std::string& Temp() const { return temp; }
  std::string& Itemcode() { return itemcode; }
  const std::string& Itemcode() const { return itemcode; }
  std::string& Categoryoutput() { return categoryoutput; }
  const std::string& Categoryoutput() const { return categoryoutput; }
  std::string& Subinfo() { return subinfo; }
  const std::string& Subinfo() const { return subinfo; }
  std::string& Type() { return type; }
  const std::string& Type() const { return type; }
  std::string& Pricetype() { return pricetype; }
  const std::string& Pricetype() const { return pricetype; }
  std::string& Price() { return price; }
  const std::string& Price() const { return price; }
  std::string& Sellprice() { return sellprice; }
  const std::string& Sellprice() const { return sellprice; }
  std::string& Colortint() { return colortint; }
  const std::string& Colortint() const { return colortint; }
  std::string& Isuse() { return isuse; }
  const std::string& Isuse() const { return isuse; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
