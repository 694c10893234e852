// Hands the tables a start reads to the table cache's worker threads before the start asks for them.
#pragma once

namespace game {

class TablePrefetch {
 public:
  // Every table of the table folder in the current language, and those of no language; the save
  // template is not a table. Safe to call again: what is read or under way is left alone.
  static void StartTables();
};

}  // namespace game
