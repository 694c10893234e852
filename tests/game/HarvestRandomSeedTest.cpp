#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/data/TableReader.h"
#include "game/garden/RandomSeedController.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::RandomSeedController;

class HarvestRandomSeedTest : public manager_test::ManagerTestFixture {
 protected:
  HarvestRandomSeedTest() : ManagerTestFixture("harvest-seed") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    seeds_ = engine::GameObject::Create("Seeds")->AddComponent<RandomSeedController>();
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
  for (int i = 0; i < 2; ++i) seeds_->Get_Item(Code("Random2_Seed"));
  const std::string lemon = std::to_string(Code("Lemon"));
  EXPECT_EQ(History("Random2_Seed"), lemon + "," + lemon);
}

TEST_F(HarvestRandomSeedTest, TheRouletteStripStopsOnThePrize) {
  const std::vector<RandomSeedController::SeedData>& rows = seeds_->m_randomSeedGetItemDict["Random1_Seed"];
  for (int round = 0; round < 5; ++round) {
    auto strip = seeds_->Make_RandomList_forRandomEffect(rows, RandomSeedController::kStripLength, 999, 7);
    ASSERT_EQ(strip.first.size(), 23u);
    ASSERT_EQ(strip.second.size(), 23u);
    EXPECT_EQ(strip.first[20], 999);
    EXPECT_EQ(strip.second[20], 7);
  }
}

}  // namespace
