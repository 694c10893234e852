// How the runner's reports write what they saw: texts quoted as a script writes them, lists cut short.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class ScriptText {
 public:
  // In double quotes, line breaks as \n, so a report stays on its line.
  static std::string Quote(const std::string& text);
  // The first `limit` items quoted and comma-separated, then how many there were in all; "nothing"
  // for none.
  static std::string JoinQuoted(const std::vector<std::string>& items, size_t limit);
};

}  // namespace engine
