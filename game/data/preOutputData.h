// Stands in until the data-table row types are built: one row of the pre-output text tables
// (splash texts and loading tips), its cells as texts.
#pragma once
#include <string>

namespace game {

struct preOutputData {
  std::string category;
  std::string code;
  // The text, in the table's own language whatever the column's name says.
  std::string korcontext;
};

}  // namespace game
