// One prize row of the doll-accessory draw table (JsonShopData_DollDeco.json).
#pragma once
#include <string>

namespace game {

class JsonNode;

struct RandomDolldecoData {
  std::string kind;
  std::string subcategory;
  std::string itemcode;
  std::string context;
  std::string rate;
  std::string isuse;
  std::string note;
  std::string comment;

  // The record of one table row, each cell read by its column's name.
  static RandomDolldecoData FromRow(const JsonNode& row);

  std::string& Kind() { return kind; }
  const std::string& Kind() const { return kind; }
  std::string& Subcategory() { return subcategory; }
  const std::string& Subcategory() const { return subcategory; }
  std::string& Itemcode() { return itemcode; }
  const std::string& Itemcode() const { return itemcode; }
  std::string& Context() { return context; }
  const std::string& Context() const { return context; }
  std::string& Rate() { return rate; }
  const std::string& Rate() const { return rate; }
  std::string& Isuse() { return isuse; }
  const std::string& Isuse() const { return isuse; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
