// One row of the package contents table (Json_ShopPackage.json): up to seven item names with counts;
// an empty count means one piece.
#pragma once
#include <string>

namespace game {

class JsonNode;

// Item code and count with the same number belong together. A slot without an item still gets a
// count: empty ItemCode_3 and Count_3 cells give itemcode3 "" and count3 "1". Test the item code,
// not the count, to see whether a slot is filled.
struct PackageData {
  // FromRow does not set this, so it is empty in a freshly read record.
  std::string kind;
  std::string code;
  std::string itemcode1;
  // Kept as text, so it must be parsed before any arithmetic. After FromRow it is never empty: ""
  // becomes "1", while "5" stays "5". A default-built record has it empty.
  std::string count1;
  std::string itemcode2;
  std::string count2;
  std::string itemcode3;
  std::string count3;
  std::string itemcode4;
  std::string count4;
  std::string itemcode5;
  std::string count5;
  std::string itemcode6;
  std::string count6;
  std::string itemcode7;
  std::string count7;
  // This field and the two after it are not read by FromRow either.
  std::string isuse;
  std::string note;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static PackageData FromRow(const JsonNode& row);

  // The non-const form of each accessor returns the field itself, so assigning through it changes
  // the record; the const form only reads. Neither reference may outlive the record.
  std::string& Kind() { return kind; }
  const std::string& Kind() const { return kind; }
  std::string& Code() { return code; }
  const std::string& Code() const { return code; }
  std::string& Itemcode1() { return itemcode1; }
  const std::string& Itemcode1() const { return itemcode1; }
  std::string& Count1() { return count1; }
  const std::string& Count1() const { return count1; }
  std::string& Itemcode2() { return itemcode2; }
  const std::string& Itemcode2() const { return itemcode2; }
  std::string& Count2() { return count2; }
  const std::string& Count2() const { return count2; }
  std::string& Itemcode3() { return itemcode3; }
  const std::string& Itemcode3() const { return itemcode3; }
  std::string& Count3() { return count3; }
  const std::string& Count3() const { return count3; }
  std::string& Itemcode4() { return itemcode4; }
  const std::string& Itemcode4() const { return itemcode4; }
  std::string& Count4() { return count4; }
  const std::string& Count4() const { return count4; }
  std::string& Itemcode5() { return itemcode5; }
  const std::string& Itemcode5() const { return itemcode5; }
  std::string& Count5() { return count5; }
  const std::string& Count5() const { return count5; }
  std::string& Itemcode6() { return itemcode6; }
  const std::string& Itemcode6() const { return itemcode6; }
  std::string& Count6() { return count6; }
  const std::string& Count6() const { return count6; }
  std::string& Itemcode7() { return itemcode7; }
  const std::string& Itemcode7() const { return itemcode7; }
  std::string& Count7() { return count7; }
  const std::string& Count7() const { return count7; }
  std::string& Isuse() { return isuse; }
  const std::string& Isuse() const { return isuse; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
