// The label table of the category and sub-category tabs: which text code names each tab key.
#pragma once
#include <string>

namespace game {

class ShopTabLabels {
 public:
  // The code of a category tab's key, or of a sub-category tab's key; empty for a key the tab does not
  // translate.
  static std::string CategoryCode(const std::string& key);
  static std::string SubCategoryCode(const std::string& key);
  // The label shown for the key: the code's text in the player's language, or the key itself when
  // there is no code.
  static std::string Label(const std::string& code, const std::string& key);
};

}  // namespace game
