// The reward an adventure brings back: up to three of its row's five entries, each an item or a
// member of a reward pool, with a count from the row, doubled by the capybara.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct AdventureData;
struct MateriorShopData;

class AdventureReward {
 public:
  // The pools an entry may name; "_SP_kitty" and "_SP_doggy" only in entries 3 to 5.
  struct Pools {
    std::vector<int> freshleaf;
    std::vector<int> seed;
    std::vector<int> paper;
    std::vector<int> spKitty;
    std::vector<int> spDoggy;
  };
  // The draw: the item codes in draw order (a code drawn twice is listed twice) and each code's
  // summed count, in the order first drawn.
  struct Drawn {
    std::vector<int> codes;
    std::vector<std::pair<int, int>> counts;
  };
  // A uniform integer of [min, maxExclusive).
  using Roll = std::function<int(int min, int maxExclusive)>;
  // The item code of a variable name; -1 when the catalogue has none.
  using CodeOf = std::function<int(const std::string& variableName)>;

  // Odds of entries 3, 4 and 5 in the weighted picks (in a hundred).
  static constexpr int kWeights[3] = {48, 49, 3};

  // Entry 1, entry 2 (or a weighted pick when it is empty), one weighted pick more. A pick with no
  // entry left to choose, an empty pool, an unknown item or an unreadable count is logged with the
  // row's code and gives nothing, so a row short of entries never holds the draw up.
  static Drawn Draw(const AdventureData& row, bool useCapybara, const Pools& pools, const Roll& roll,
                    const CodeOf& codeOf);
  // The same on the engine's random source and the catalogue.
  static Drawn Draw(const AdventureData& row, bool useCapybara, const Pools& pools);
  // The count of an entry: "a", or "a,b" for a uniform draw from a to b; false when unreadable.
  static bool Draw_Count(const std::vector<std::string>& count, const Roll& roll, int& out);

  // The pools as the catalogue and the shops have them now.
  static Pools Build_Pools();
  // Whether the material is on sale now, by its material-shop row.
  static bool Judge_CanDisplay_Mat(const std::string& variableName);
  // The rule behind it: no row, no; an empty note, yes unless priced "event"; a season note only
  // in that season (and not priced "event"); any other note a date "yyMMdd" from which on it sells.
  static bool CanDisplay(const MateriorShopData* row, const std::string& seasonCode, int today);
};

}  // namespace game
