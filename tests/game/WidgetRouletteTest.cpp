/*
 * Checks that the roulette grants its prize as soon as a spin starts and announces it when the
 * slide ends. Codes and Row build the two kinds of input, a flat list whose entry 20 wins and
 * reward rows of which row 2 wins. Grants are read back from the recorded store calls through
 * Packed, announcements from the callback and the popup queue. Step moves the clock, and 60 * 8
 * frames, eight seconds, are enough for a whole slide.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/ItemManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/MileageShopManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"
#include "game/widgets/RandomScrollEffect.h"
#include "tests/game/RecordedCalls.h"

using game::RandomRewardData;
using game::RandomScrollEffect;
using game::StoreManager;

namespace {

// The count stays text because it can be a single number or a range such as "1,3".
RandomRewardData Row(int code, const char* count) {
  RandomRewardData row;
  row.giveitem = std::to_string(code);
  row.giveitemcount = count;
  return row;
}

// 23 codes whose prize (entry 20) is a paper set, so the store records the grant.
std::vector<int> Codes(int prize) {
  std::vector<int> codes;
  // The filler codes run from 1000 to 1022, so they cannot be mistaken for the prizes 9001 and
  // 9002.
  for (int i = 0; i < 23; ++i) codes.push_back(i == 20 ? prize : 1000 + i);
  return codes;
}

class RouletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    roulette_ = RandomScrollEffect::Layout(canvas);
    // Two cotton packs stand for the paper sets the roulette hands out.
    AddItem(9001, "Cotton10");
    AddItem(9002, "Cotton50");
  }
  void AddItem(int code, const char* name) {
    game::ItemManager* items = game::ItemManager::instance();
    auto info = std::make_unique<game::ItemManager::ItemInfo>();
    info->m_iItemCode = code;
    info->m_strVariableName = name;
    // The dictionary gets the bare pointer while the list takes ownership below. Moving the
    // unique_ptr does not move the object, so the pointer stays valid as long as the list keeps
    // the entry.
    items->m_itemDict[code] = info.get();
    items->m_itemKeyDict[name] = code;
    items->m_itemList.push_back(std::move(info));
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }
  // Turns each recorded grant into a pair of item code and count, in the order of the calls.
  std::vector<std::pair<int, int>> Packed() {
    std::vector<std::pair<int, int>> out;
    for (const std::string& d : recorded::Details("StoreManager", "Pack_DollItems")) {
      out.emplace_back(recorded::IntArg(d, 0), recorded::IntArg(d, 1));
    }
    return out;
  }

  std::unique_ptr<engine::Engine> engine_;
  RandomScrollEffect* roulette_ = nullptr;
};

TEST_F(RouletteTest, GrantsThePrizeWhenChosenAndAnnouncesItWhenTheSlideEnds) {
  std::vector<int> told;
  roulette_->Init_RandomEffect(Codes(9001), [&](int code) { told.push_back(code); });
  ASSERT_EQ(Packed().size(), 1u);  // granted before the strip moves
  EXPECT_EQ(Packed()[0], std::make_pair(9001, 1));
  EXPECT_TRUE(roulette_->gameObject()->activeSelf());
  EXPECT_TRUE(told.empty());
  Step(60 * 8);
  EXPECT_EQ(told, std::vector<int>{9001});
  EXPECT_FALSE(roulette_->gameObject()->activeSelf());
  // The strip is back at its starting offset, ready for another spin.
  EXPECT_FLOAT_EQ(roulette_->m_itemsRoot->localPosition().x, -roulette_->m_startX);
  ASSERT_EQ(game::PopupManager::instance()->m_gettingPopups.size(), 1u);
  EXPECT_EQ(game::PopupManager::instance()->m_gettingPopups[0].itemCode, 9001);
  EXPECT_EQ(game::PopupManager::instance()->m_gettingPopups[0].title, game::PopupManager::instance()->GetOutputContext("system_0021"));
  Step(60);
  EXPECT_EQ(told.size(), 1u);  // the end runs once per start
  EXPECT_EQ(Packed().size(), 1u);
}

TEST_F(RouletteTest, ASecondStartDuringTheSlideLosesNeitherPrize) {
  std::vector<int> told;
  // This form takes one count per entry, so the prize is granted four times over; the form without
  // counts grants one.
  roulette_->Init_RandomEffect(Codes(9001), std::vector<int>(23, 4), [&](int code) { told.push_back(code); });
  Step(30);
  // Makes sure that the second start really falls into a running slide, half a second after the
  // first.
  ASSERT_TRUE(roulette_->m_isStart);
  roulette_->Init_RandomEffect(Codes(9002), [&](int code) { told.push_back(code); });
  Step(60 * 8);
  ASSERT_EQ(Packed().size(), 2u);
  EXPECT_EQ(Packed()[0], std::make_pair(9001, 4));
  EXPECT_EQ(Packed()[1], std::make_pair(9002, 1));
  // The interrupted prize is announced too, and before the second one.
  EXPECT_EQ(told, (std::vector<int>{9001, 9002}));
}

TEST_F(RouletteTest, AQuitDuringTheSlideKeepsThePrize) {
  roulette_->Init_RandomEffect(Codes(9001), nullptr);
  Step(20);
  // Copied while the engine still exists, so the checks after the reset do not depend on it. The
  // grant has to be there after 20 frames, long before the slide would end.
  auto packed = Packed();
  engine_.reset();  // the player quits mid-slide
  ASSERT_EQ(packed.size(), 1u);
  EXPECT_EQ(packed[0].first, 9001);
}

TEST_F(RouletteTest, RowFormWinsRowTwoWithStarsAndMileageOnlyDuringTheEvent) {
  std::vector<RandomRewardData> rows = {Row(1, "1"), Row(2, "1"), Row(9001, "5"), Row(4, "1"), Row(5, "1")};
  // Neither a season nor the event is active in the first spin, so the grant must come without
  // mileage.
  game::SeasonPassManager::instance()->m_currentSeasonCode.clear();
  game::MileageShopManager::instance()->m_isEvent = false;
  roulette_->Init_RandomEffect(rows, nullptr);
  ASSERT_EQ(Packed().size(), 1u);
  EXPECT_EQ(Packed()[0], std::make_pair(9001, 5));
  EXPECT_TRUE(recorded::Details("SeasonPassManager", "Get_Mileage_forPopup").empty());
  // Lets the first slide finish before the event is switched on, which keeps the two spins and
  // their popups apart. These slides also run to their end with a null callback.
  Step(60 * 8);
  game::MileageShopManager::instance()->m_isEvent = true;
  roulette_->Init_RandomEffect(rows, nullptr);
  // With the event on, the prize's count of 5 is also handed over as mileage, and the popup takes
  // another title.
  EXPECT_EQ(recorded::Details("SeasonPassManager", "Get_Mileage_forPopup"), std::vector<std::string>{"5"});
  EXPECT_EQ(game::MileageShopManager::instance()->MileageCount(), 5);
  Step(60 * 8);
  EXPECT_EQ(game::PopupManager::instance()->m_gettingPopups.back().title, game::PopupManager::instance()->GetOutputContext("system_0247"));
}

TEST(RouletteCount, ARangeDrawsEveryValueBetweenItsEnds) {
  engine::Engine engine;
  // A fixed seed makes the 300 draws the same on every run, so the checks that each value turned
  // up cannot fail by chance.
  engine::Random::InitState(7);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 300; ++i) {
    int n = RandomScrollEffect::Get_Count(Row(1, "1,3"));
    // The bounds are asserted before the draw is used as an index into seen, so a draw outside
    // them ends the test first.
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 3);
    ++seen[n];
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
  EXPECT_EQ(RandomScrollEffect::Get_Count(Row(1, "5")), 5);
}

}  // namespace
