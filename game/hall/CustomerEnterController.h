// Which customer walks into the hall next: customers come in categories, each with a weight, and a
// category may be held back until a date or a cleared quest. The tables outlive every scene.
#pragma once
#include <string>
#include <vector>

#include "game/data/OrderedDict.h"

namespace game {

// The entry condition of one category, taken from its first row.
struct CustomerEnterConditionData {
  std::string m_category;
  int m_rate = 0;
  // yyMMdd of the device's local date from which the category may enter; empty for none.
  std::string m_date;
  std::string m_conditionQuest;
};

class CustomerEnterController {
 public:
  // Reads JsonCustomerData.json into the tables; a category keeps its first row's condition and a
  // code is listed once, so reading again adds only what is new. False, logged, when the table
  // cannot be read.
  static bool GetEnterDataFromJson();
  // A customer code drawn by the weights of the admitted categories, then uniformly within the
  // category; empty (logged) when no category is admitted.
  static std::string Get_Customer();
  // The admitted category a weighted roll in [0, total of the admitted rates) falls to; both bounds
  // of a category's range count as its own, so a roll on a boundary goes to the earlier category.
  // Empty when no category is admitted.
  static std::string CategoryForRoll(int roll);
  // Whether the category may enter now; the quest condition counts only with checkQuest.
  static bool Check_CanEnter(const CustomerEnterConditionData& data, bool checkQuest);
  // Whether the customer's category (the last one listing the code, any letter case) is admitted
  // leaving its quest aside: the book and the soul rule show only customers the player can meet.
  static bool Check_CanView(const std::string& customerCode);
  // Forgets the tables, as a fresh start of the process does.
  static void Clear_EnterData();

  // Category to its condition, and category to its codes, both in the order of first appearance.
  static OrderedDict<CustomerEnterConditionData>& ConditionDict() { return m_enterConditionDict; }
  static OrderedDict<std::vector<std::string>>& CustomerDict() { return m_customerDict; }

 private:
  struct Admitted {
    const std::string* category;
    int start;
  };
  // The admitted categories in table order with their start values, and the total of their rates.
  static std::vector<Admitted> AdmittedCategories(int& total);

  inline static OrderedDict<CustomerEnterConditionData> m_enterConditionDict;
  inline static OrderedDict<std::vector<std::string>> m_customerDict;
};

}  // namespace game
