// The yarn bowl's table read for one day: the fill value of each item that may go in, and the prize
// rows of the 17 board groups, with the prize pick of a slot by rarity.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/RandomYarnbowlData.h"

namespace game {

class YarnbowlTable {
 public:
  static constexpr const char* kTableName = "JsonYarnBowlData.json";
  // Item code to row, in insertion order.
  using Rows = std::vector<std::pair<int, RandomYarnbowlData>>;
  // rolls(n): a uniform roll 0..n-1.
  using Roll = std::function<int(int)>;

  // The game day (device UTC + 9 h) as yyyyMMdd.
  static int Today();
  // Rebuilds the fill values and the groups for the day from the table and the catalogue.
  void Read(int today);
  // The same from rows already read (tests hand their own).
  void Read(const std::vector<RandomYarnbowlData>& rows, int today);

  struct Pick {
    int itemCode = -1;
    const RandomYarnbowlData* row = nullptr;
  };
  // The prize of a slot of the group: a dated row of the grand-prize groups first, else by the
  // rarity the group's first row names. An unknown or empty group gives code -1 and no row.
  Pick PickFor(int group, int today, const Roll& roll) const;
  // Uniform among the rows of that rate; -1 when none has it.
  static int Get_ItemCode_fromRate(const Rows& group, const std::string& rate, const Roll& roll);
  const RandomYarnbowlData* Get_Data(int group, int itemCode) const;
  const Rows* Group(int group) const;
  // Gauge points per unit; 0 for an item that may not go in.
  int FillValue(int itemCode) const;
  bool IsFill(int itemCode) const;
  const Rows& FillValues() const { return m_fill; }
  bool Empty() const { return m_groups.empty(); }

 private:
  void AddFill(int code, int value);
  Rows* GroupOf(const std::string& name);
  Rows m_fill;
  std::vector<std::pair<std::string, Rows>> m_groups;
};

}  // namespace game
