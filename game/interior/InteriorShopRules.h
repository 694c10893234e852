// Which interior items the shops list: the item list's rule, the wall/table/coaster shop's rule, the
// filters and the season view, worked on plain facts so each can be judged on its own.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

class InteriorShopRules {
 public:
  // What the rules read of one item and the day.
  struct Facts {
    bool hasRow = false;
    std::string variableName;
    std::string priceType;
    std::string price;
    std::string note;
    int count = -1;  // below 0: no item of that code
    bool owned() const { return count > 0; }
  };
  struct Day {
    std::string currentSeason;
    int today = 0;      // the game day, yyyyMMdd
    int localDate = 0;  // the device's local date, yyyyMMdd
    std::function<bool(const std::string&)> isPrevSeason;
  };
  enum class Filter { EVERYTHING = 0, SOMETHING_HAVE = 1, SOMETHING_HAVENT = 2, SOMETHING_UNSALE = 3 };
  using FactsOf = std::function<Facts(int)>;

  // The item list: "event" and "deco_kitty"/"deco_doggy" only once owned, "foolsday" on 1 April 2025,
  // season and dated notes as the season and the day allow.
  static bool ItemList(const Facts& f, const Day& day);
  // The wall, table and coaster shop: the item list's rule without its "event" and "foolsday" lines.
  static bool DecoShop(const Facts& f, const Day& day);
  // The codes of source that pass the filter, in order; codes without an item are skipped.
  static std::vector<int> Filtered(const std::vector<int>& source, Filter filter, const FactsOf& facts);
  // The codes whose note is the season: all of them for the current season, else the owned ones.
  static std::vector<int> Season(const std::vector<int>& source, const std::string& seasonCode, const Day& day,
                                 const FactsOf& facts);
  // The facts of a code from the catalogue and the player's items; the day from the clocks and the
  // season pass.
  static Facts Gather(int itemCode);
  static Day Today();
};

}  // namespace game
