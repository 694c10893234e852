// The item, price and bookkeeping columns the currency and material shop tables both carry.
#pragma once
#include <string>
#include <vector>

namespace game {

class JsonNode;

struct ShopItemColumns {
  std::string temp;
  std::string itemcode;
  std::string subinfo;
  std::string type;
  std::string pricetype;
  std::vector<std::string> price;
  std::string sellprice;
  std::string colortint;
  std::string prerequisite;
  std::string isuse;
  std::string note;
  std::string comment;

  // Fills the cells both shops read alike; type and sellprice are left to the table that reads them.
  void ReadItemColumns(const JsonNode& row);

  std::string& Temp() { return temp; }
  const std::string& Temp() const { return temp; }
  std::string& Itemcode() { return itemcode; }
  const std::string& Itemcode() const { return itemcode; }
  std::string& Subinfo() { return subinfo; }
  const std::string& Subinfo() const { return subinfo; }
  std::string& Type() { return type; }
  const std::string& Type() const { return type; }
  std::string& Pricetype() { return pricetype; }
  const std::string& Pricetype() const { return pricetype; }
  std::vector<std::string>& Price() { return price; }
  const std::vector<std::string>& Price() const { return price; }
  std::string& Sellprice() { return sellprice; }
  const std::string& Sellprice() const { return sellprice; }
  std::string& Colortint() { return colortint; }
  const std::string& Colortint() const { return colortint; }
  std::string& Prerequisite() { return prerequisite; }
  const std::string& Prerequisite() const { return prerequisite; }
  std::string& Isuse() { return isuse; }
  const std::string& Isuse() const { return isuse; }
  std::string& Note() { return note; }
  const std::string& Note() const { return note; }
  std::string& Comment() { return comment; }
  const std::string& Comment() const { return comment; }
};

}  // namespace game
