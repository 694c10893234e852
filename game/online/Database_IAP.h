// The product table of real-money goods: catalogue item name to the stores' product ids, read once per process
// from "JsonIAPData.json".
#pragma once
#include <map>
#include <optional>
#include <string>

namespace game {

class Database_IAP {
 public:
  struct IAPData {
    std::optional<std::string> m_itemCode;
    std::optional<std::string> m_iapCode;
    std::optional<std::string> m_fendrake_iapCode;
    std::optional<std::string> m_fendrake_price;
    // The local store's price list ("dollars,won"), as its product set-up holds it.
    std::string m_localPrice;
  };
  static constexpr const char* kTable = "JsonIAPData.json";

  // Load the table first when the item map is empty.
  static const std::map<std::string, IAPData>& IAPDict();
  static const std::map<std::string, std::string>& ItemCodeList();
  // Rows in the table's order; an unreadable table leaves both maps empty (logged).
  static void SetData();
  // Read the maps as they are: the item of a store id (the id itself when unknown), the store id of an item
  // (the name itself when unknown), the publisher edition's id and price (empty when unknown).
  static std::string Get_ItemCode(const std::string& storeId);
  static std::string Get_IAPCode(const std::string& itemName);
  static void Get_Fendrake(const std::string& itemName, std::string& productId, std::string& price);
  // Forgets the table (tests).
  static void Clear();

 private:
  static std::map<std::string, IAPData>& Dict();
  static std::map<std::string, std::string>& Codes();
};

}  // namespace game
