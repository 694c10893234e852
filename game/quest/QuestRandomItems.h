// The random goals of repeat quests: their stored text "codes/counts" and the draws that make them.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace game {

class QuestManager;
class Area_Hall;

class QuestRandomItems {
 public:
  // "code/count" for one item, "c1,c2/n1,n2" for several.
  static std::string Join(const std::vector<int>& itemCodes, const std::vector<int>& counts);
  // The one code (or, with counts, the one count) of a value; -1 for several, none or a value that
  // does not read.
  static int Single(const std::string& value, bool counts);
  // All codes (or counts) of a value holding at least two; none otherwise.
  static std::optional<std::vector<int>> Several(const std::string& value, bool counts);
  // That many distinct codes in the order drawn; fewer (logged) when the list has fewer.
  static std::vector<int> DrawDistinct(int count, const std::vector<int>& itemCodes, engine::Random& random);
  // A tea of the kitchen's orderable recipes for a repeat quest of that customer: one it likes when
  // any, else any of them; never plain water or a filler tea. -1 when the kitchen can brew no tea.
  static int BrewableTea(Area_Hall& hall, const std::string& customer, engine::Random& random);
  // Draws and saves the goal of a repeat quest that has one; false (logged) when its goal cannot be
  // drawn now.
  static bool Draw(QuestManager& quests, const std::string& code);
};

}  // namespace game
