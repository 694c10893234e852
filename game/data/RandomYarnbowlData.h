// One fill-value or prize row of the yarn-bowl table (JsonYarnBowlData.json).
#pragma once
#include <string>

namespace game {

// Declared only, since FromRow takes the row by reference; the .cpp includes the full type.
class JsonNode;

// Fill-value rows and prize rows share this one type, and FromRow reads both the same way without
// checking which it has.
struct RandomYarnbowlData {
  // Not set by FromRow, and neither are isuse, note and comment; they are empty in a freshly read
  // record.
  std::string kind;
  std::string category;
  std::string subcategory;
  std::string itemcode;
  // Text like the count below, so it needs converting before rates are summed or compared.
  std::string rate;
  std::string count;
  std::string isuse;
  std::string sesson;
  std::string note;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static RandomYarnbowlData FromRow(const JsonNode& row);

  // The non-const accessors give direct write access to the fields, with no checking of the new
  // value.
  std::string& Kind() { return kind; }
  const std::string& Kind() const { return kind; }
  std::string& Category() { return category; }
  const std::string& Category() const { return category; }
  std::string& Subcategory() { return subcategory; }
  const std::string& Subcategory() const { return subcategory; }
  std::string& Itemcode() { return itemcode; }
  const std::string& Itemcode() const { return itemcode; }
  std::string& Rate() { return rate; }
  const std::string& Rate() const { return rate; }
  std::string& Count() { return count; }
  const std::string& Count() const { return count; }
  std::string& Isuse() { return isuse; }
  const std::string& Isuse() const { return isuse; }
  std::string& Sesson() { return sesson; }
  const std::string& Sesson() const { return sesson; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
