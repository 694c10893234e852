// The draws of the random seeds: which seeds give a draw instead of a fixed harvest, the prize on
// the reward roulette, and for those that never repeat, what each has already given.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class RandomSeedController : public engine::Cloneable<RandomSeedController> {
 public:
  static constexpr const char* kTable = "JsonRandomSeedData.json";
  static constexpr int kStripLength = 23;
  static constexpr int kPrizeEntry = 20;

  // One row of the table.
  struct SeedData {
    int m_itemCode = 0;
    int m_itemCount = 0;
    std::string m_rate;
    std::string m_note;
  };

  // One row of the table as its cells read, before the prize is looked up in the catalogue.
  struct TableRow {
    std::string id;
    std::string seedVariableName;
    std::string itemVariableName;
    std::string count;
    std::string rate;
    std::string note;
  };

  void Start() override { Load_JsonData_RandomSeed(); }

  void Load_JsonData_RandomSeed();
  // A new map from the rows in order; a row whose prize is not in the catalogue is logged and skipped.
  void Load_Rows(const std::vector<TableRow>& rows);
  bool IsRandomSeed(int itemCode) const;
  // Starts the draw of that seed item (Random1_Seed repeats, Random2 to 4 never do).
  void Get_Item(int itemCode);
  void Get_Item(const std::string& seedName);
  void Get_Item_nonSame(const std::string& seedName);
  SeedData Get_RandomSeedData(const std::vector<SeedData>& rows, const std::string& seedName);
  // The roulette's strip: random rows, the prize at kPrizeEntry.
  std::pair<std::vector<int>, std::vector<int>> Make_RandomList_forRandomEffect(const std::vector<SeedData>& rows,
                                                                              int length, int prizeCode, int prizeCount);
  void Save_ItemData(const std::string& seedName, const SeedData& prize);
  void End_Effect(int rewardCode);

  std::map<std::string, std::vector<SeedData>> m_randomSeedGetItemDict;

 private:
  // Opens the roulette on the prize; the roulette grants it the moment it starts, in the frame the
  // plant is cleared, so a kill loses neither. Without a roulette the prize is granted here.
  void Show(const std::vector<SeedData>& rows, const SeedData& prize);
  const std::vector<SeedData>* Rows(const std::string& seedName);
};

}  // namespace game
