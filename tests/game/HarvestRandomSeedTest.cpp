/*
 * Checks how random seeds choose their prizes and what a draw leaves behind. The table's rows are
 * grouped by the seed's name; a draw picks one of them and, for the seeds that do not repeat, adds
 * the prize's code to a comma-separated history saved under that name, which later draws read. The
 * tests steer a draw by writing the history or replacing the rows. The last one follows a plant
 * from the empty pot to the collected prize.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/data/TableReader.h"
#include "game/garden/Area_Harvest.h"
#include "game/garden/Harvest_Slot_Plant.h"
#include "game/garden/RandomSeedController.h"
#include "game/hall/AreaManager.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::RandomSeedController;

class HarvestRandomSeedTest : public manager_test::ManagerTestFixture {
 protected:
  HarvestRandomSeedTest() : ManagerTestFixture("harvest-seed") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    seeds_ = engine::GameObject::Create("Seeds")->AddComponent<RandomSeedController>();
    // The rows give their prizes by name and these are looked up in the catalogue, so the managers
    // must be up before the table is loaded.
    seeds_->Load_JsonData_RandomSeed();
  }
  static int Code(const char* name) { return game::ItemManager::instance()->Get_ItemInfo(name)->m_iItemCode; }
  static std::string History(const char* seed) { return game::SaveManager::instance()->Get_GeneralInfo(seed); }
  RandomSeedController* seeds_ = nullptr;
};

TEST_F(HarvestRandomSeedTest, OnlyTheTablesSeedsAreDraws) {
  EXPECT_TRUE(seeds_->IsRandomSeed(Code("Random1_Seed")));
  EXPECT_TRUE(seeds_->IsRandomSeed(Code("Random4_Seed")));
  EXPECT_FALSE(seeds_->IsRandomSeed(Code("TeaTree_Seed")));
  EXPECT_FALSE(seeds_->IsRandomSeed(0));
}

TEST_F(HarvestRandomSeedTest, TheNoRepeatSeedsGiveEachPrizeOnceBeforeAnyRepeats) {
  for (const char* seed : {"Random2_Seed", "Random3_Seed", "Random4_Seed"}) {
    SCOPED_TRACE(seed);
    const size_t rows = seeds_->m_randomSeedGetItemDict[seed].size();
    // With one row a repeat could not be avoided, so two are the least that prove anything.
    // Drawing as often as there are rows must use each once: three rows give three entries, all
    // different.
    ASSERT_GE(rows, 2u);
    for (size_t i = 0; i < rows; ++i) seeds_->Get_Item(Code(seed));
    const std::vector<std::string> given = game::TableReader::Split(History(seed));
    EXPECT_EQ(given.size(), rows);
    EXPECT_EQ(std::set<std::string>(given.begin(), given.end()).size(), rows);
  }
}

TEST_F(HarvestRandomSeedTest, TheRepeatingSeedKeepsNoHistoryAndAOneRowSeedGivesThatRow) {
  seeds_->Get_Item(Code("Random1_Seed"));
  EXPECT_EQ(History("Random1_Seed"), "");
  const RandomSeedController::SeedData only{Code("Lemon"), 2, "", ""};
  seeds_->m_randomSeedGetItemDict["Random2_Seed"] = {only};
  // The second draw has no other row to turn to and must still end, with a repeat. The history
  // takes the code once for each draw, whatever the count: two draws of 2 lemons add two entries,
  // not four.
  for (int i = 0; i < 2; ++i) seeds_->Get_Item(Code("Random2_Seed"));
  const std::string lemon = std::to_string(Code("Lemon"));
  EXPECT_EQ(History("Random2_Seed"), lemon + "," + lemon);
}

TEST_F(HarvestRandomSeedTest, TheRouletteStripStopsOnThePrize) {
  const std::vector<RandomSeedController::SeedData>& rows = seeds_->m_randomSeedGetItemDict["Random1_Seed"];
  for (int round = 0; round < 5; ++round) {
    // The code 999 and the count 7 are handed in beside the rows, so finding both at index 20
    // shows that the two lists line up. Two of the 23 entries come after the prize.
    auto strip = seeds_->Make_RandomList_forRandomEffect(rows, RandomSeedController::kStripLength, 999, 7);
    ASSERT_EQ(strip.first.size(), 23u);
    ASSERT_EQ(strip.second.size(), 23u);
    EXPECT_EQ(strip.first[20], 999);
    EXPECT_EQ(strip.second[20], 7);
  }
}

// The history decides the prize of a no-repeat seed: every code it names is drawn again, until a
// history that holds all of them lets a repeat through.
TEST_F(HarvestRandomSeedTest, TheNoRepeatPickAvoidsEveryCodeTheHistoryNames) {
  const std::string s = std::to_string(Code("Strawberry"));
  const std::string l = std::to_string(Code("Lemon"));
  const std::string y = std::to_string(Code("Yuzu"));
  struct Case {
    const char* what;
    std::string history;
    std::set<int> prizes;
  };
  const std::vector<Case> cases = {
      {"no history: any row", "", {Code("Strawberry"), Code("Lemon"), Code("Yuzu")}},
      {"two given: the third", s + "," + l, {Code("Yuzu")}},
      {"given in another order, with a repeat", y + "," + s + "," + y, {Code("Lemon")}},
      {"blank and foreign entries are no prize", ",abc,999999," + l + "," + y, {Code("Strawberry")}},
      {"all given: a repeat after the redraws", s + "," + l + "," + y, {Code("Strawberry"), Code("Lemon"), Code("Yuzu")}},
  };
  const std::vector<RandomSeedController::SeedData> rows = seeds_->m_randomSeedGetItemDict["Random2_Seed"];
  ASSERT_EQ(rows.size(), 3u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::set<int> seen;
    for (int round = 0; round < 40; ++round) {
      // The history is put back before each draw, so every round meets the case's own text.
      game::SaveManager::instance()->Save_GeneralInfo("Random2_Seed", c.history);
      seen.insert(seeds_->Get_RandomSeedData(rows, "Random2_Seed").m_itemCode);
    }
    // Several allowed prizes are checked only as a limit, since 40 draws need not hit each of
    // them. Where just one is allowed, every draw must give it.
    for (int code : seen) EXPECT_TRUE(c.prizes.count(code)) << code;
    if (c.prizes.size() == 1) {
      EXPECT_EQ(seen, c.prizes);
    }
  }
}

TEST_F(HarvestRandomSeedTest, AFullHistoryStillDrawsAndGrowsByTheRepeat) {
  for (int i = 0; i < 5; ++i) seeds_->Get_Item(Code("Random3_Seed"));
  const std::vector<std::string> given = game::TableReader::Split(History("Random3_Seed"));
  // The fourth and fifth draws are appended as well, so a history that is full is neither cleared
  // nor closed.
  ASSERT_EQ(given.size(), 5u);
  EXPECT_EQ(std::set<std::string>(given.begin(), given.begin() + 3).size(), 3u) << "each prize once before a repeat";
}

TEST_F(HarvestRandomSeedTest, ARowWhosePrizeIsNotInTheCatalogueIsLoggedAndSkipped) {
  // The second column is the seed, the third the prize's name and the fourth its count. The row
  // with the unknown prize is dropped, while the one with an unreadable count stays with a count
  // of 0, so two of three remain.
  seeds_->Load_Rows({{"1", "Random1_Seed", "Lemon", "2", "50", ""},
                     {"2", "Random1_Seed", "NoSuchLeaf", "1", "50", ""},
                     {"3", "Random1_Seed", "Yuzu", "many", "", ""}});
  const auto& rows = seeds_->m_randomSeedGetItemDict["Random1_Seed"];
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].m_itemCode, Code("Lemon"));
  EXPECT_EQ(rows[0].m_itemCount, 2);
  EXPECT_EQ(rows[1].m_itemCount, 0) << "a count that is no number gives none";
  bool logged = false;
  for (const std::string& line : engine::Log::Recent()) logged = logged || line.find("NoSuchLeaf") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_FALSE(seeds_->IsRandomSeed(Code("Random2_Seed"))) << "the new map holds only the rows given";
}

TEST_F(HarvestRandomSeedTest, EveryRandomSeedOfTheCatalogueHasRowsWithCataloguePrizes) {
  game::ItemManager* items = game::ItemManager::instance();
  for (int code : items->Get_ItemCodes_By_SubCategory(items->Get_ItemCodes_By_Category("harvest"), "seed")) {
    const std::string& name = items->Get_ItemInfo(code)->m_strVariableName;
    if (name.rfind("Random", 0) != 0) continue;
    SCOPED_TRACE(name);
    EXPECT_TRUE(seeds_->IsRandomSeed(code));
    EXPECT_GE(seeds_->m_randomSeedGetItemDict[name].size(), 2u);
  }
}

// Collecting a finished random plant: the prize is in the items, the history holds it and the pot
// rests, all before the next frame, so the frame's one commit keeps all three or none.
TEST_F(HarvestRandomSeedTest, CollectingARandomPlantPaysAndClearsInTheSameFrame) {
  auto* garden = engine::GameObject::Create("Harvest")->AddComponent<game::Area_Harvest>();
  game::AreaManager::instance()->m_Area[6] = garden;
  engine_->Frame(1.0f / 60.0f);
  auto* slot = engine::GameObject::Create("Slot")->AddComponent<game::Harvest_Slot_Plant>();
  game::Harvest_Slot_Plant::Layout(slot);
  slot->Load(1, 1, std::nullopt);
  // The slot takes its items in this order: pot, dirt, then seed. Level and condition are set
  // directly afterwards, which saves growing the plant.
  slot->Set_Item(Code("Pot_S_1"));
  slot->Set_Item(Code("Dirt1"));
  slot->Set_Item(Code("Random4_Seed"));
  slot->Change_Level(game::Harvest_Slot::LEVEL::FORTH);
  slot->Change_Condition(game::Harvest_Slot::CONDITION::Complete, true, -1.0f);
  std::map<int, int> before;
  // The prize is unknown until the draw, so the stock of every possible one is noted first.
  for (const auto& row : garden->RandomSeedController()->m_randomSeedGetItemDict["Random4_Seed"]) {
    before[row.m_itemCode] = game::ItemManager::instance()->Get_ItemInfo(row.m_itemCode)->m_iItemCount;
  }
  slot->MouseClickEvt();
  const std::string history = History("Random4_Seed");
  // stoi throws on an empty text, so the history is checked before it is read as a code.
  ASSERT_FALSE(history.empty());
  const int prize = std::stoi(history);
  // Without this check before[prize] would insert a 0 for a code outside the rows, and the
  // comparison below could pass on a wrong prize.
  ASSERT_TRUE(before.count(prize));
  EXPECT_GT(game::ItemManager::instance()->Get_ItemInfo(prize)->m_iItemCount, before[prize]);
  auto record = game::SaveManager::instance()->Get_SaveHarvestInfo("11");
  ASSERT_TRUE(record);
  // Unlike a drying tray, which is empty at once, a collected pot rests first.
  EXPECT_EQ(record->m_strCondition, "REST");
}

}  // namespace
