// What a hall customer was given that its story and chat chapters ask for: deliveries and presents
// counted item by item in the save store, under the customer's name.
#pragma once
#include <string>
#include <utility>

namespace game {

class Hall_CustomerStoryCounts {
 public:
  // The customer's name in lower case, as the line tables and the save store key it.
  explicit Hall_CustomerStoryCounts(std::string customerName) : m_customer(std::move(customerName)) {}

  // Counts a delivery the story ("" key) or chat ("Chat") chapters require.
  void Set_RequiretInfo(const std::string& itemName, const std::string& key) const;
  // Counts a present the story or chat chapters ask for.
  void Set_PresentInfo(const std::string& itemName, const std::string& key) const;
  // Adds 1 to the item's count under the customer's name followed by the suffix.
  void Save_CustomerItemInfo(const std::string& itemName, const std::string& suffix) const;

  // The stored "item,count/item,count" list with one more of the item (a new item counts 1); a count
  // that does not read counts as none, so the item still counts once, and is given back in unread.
  static std::string CountedOnce(const std::string& list, const std::string& itemName, std::string* unread = nullptr);

 private:
  std::string m_customer;
};

}  // namespace game
