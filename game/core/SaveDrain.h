// Drains the file writer on behalf of one file read or written outside the save store, and says
// which, so a store keeping its first run back hands it over only when the drain is about its files.
#pragma once
#include <string>

namespace game {

class SaveDrain {
 public:
  // Drains the running writer (nothing without an engine) for the file of that name.
  static void For(const std::string& fileName);
  // The file the drain under way is for; none outside For.
  static const std::string* File() { return s_file; }

 private:
  static inline const std::string* s_file = nullptr;
};

}  // namespace game
