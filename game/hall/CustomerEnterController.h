// Stands in until the hall's customers are built: the customer-entry table (which categories of
// customers may come, and when) and the viewability test the book and the data tables ask.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/OrderedDict.h"

namespace game {

class CustomerEnterController : public engine::Component {
 public:
  // The condition of one entry category, from its first row.
  struct Condition {
    int m_iRate = 0;
    std::string m_strDate;
    std::string m_strConditionQuest;
  };

  // Reads JsonCustomerData.json into the class's tables, which outlive the scene; a category or
  // customer already present is not added again. False, with an error in the log, when the table
  // cannot be read.
  static bool GetEnterDataFromJson();
  // True when the customer may be shown: the last category listing the code (any letter case) has
  // a condition met without its quest (no date and no quest, or a yyMMdd date today has reached).
  static bool Check_CanView(const std::string& customerCode);
  // Forgets the tables, as a fresh start of the game does.
  static void Clear_EnterData();

  static OrderedDict<Condition>& ConditionDict();
  static OrderedDict<std::vector<std::string>>& CustomerDict();
};

}  // namespace game
