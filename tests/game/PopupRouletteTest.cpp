/*
 * Checks which reward rows a roulette draw may return and how the reel hands over its prize. The
 * fixture installs the table above, and a test sets the clock, and swaps the table if it needs to,
 * before Build() so that the popups start from that state. The draw tests then ask for lists
 * directly, while the last one spins the roulette through its button and lets time run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/widgets/RandomScrollEffect.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using namespace std::chrono;

// Six rows on the tea items plus one whose item does not exist; "Cotton" expires on 2025-04-01.
constexpr const char* kRewards = R"({
  "r1": {"Code": "r1", "GiveItem": "Dollar", "GiveItemCount": "1000,3000", "ExpireDate": ""},
  "r2": {"Code": "r2", "GiveItem": "Heart", "GiveItemCount": "3", "ExpireDate": "soon"},
  "r3": {"Code": "r3", "GiveItem": "Cotton", "GiveItemCount": "3", "ExpireDate": "20250401"},
  "r4": {"Code": "r4", "GiveItem": "item_hint", "GiveItemCount": "1", "ExpireDate": ""},
  "r5": {"Code": "r5", "GiveItem": "item_buff", "GiveItemCount": "1", "ExpireDate": ""},
  "r6": {"Code": "r6", "GiveItem": "NoSuchItem", "GiveItemCount": "1", "ExpireDate": ""},
  "r7": {"Code": "r7", "GiveItem": "item_timer1", "GiveItemCount": "2", "ExpireDate": "20991231"}
})";

class PopupRouletteTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    PutTable("JsonRandomReward.json", kRewards);
  }
  // UTC 15:00 is midnight of the next game day (UTC+9).
  void At(sys_days day, hours h) { engine_->clock().Set(day + h); }
  // Gathers the codes seen over many lists. The check for repeats needs five or more rows still
  // valid at the clock's time, so a shorter table can't go through here.
  std::set<std::string> Drawn(int rounds) {
    std::set<std::string> codes;
    for (int i = 0; i < rounds; ++i) {
      std::vector<game::RandomRewardData> list = popups_->Get_RandomItemList(3);
      EXPECT_EQ(list.size(), 5u);
      std::set<std::string> once;
      for (const auto& row : list) once.insert(row.code);
      EXPECT_EQ(once.size(), list.size()) << "a row drawn twice";
      codes.insert(once.begin(), once.end());
    }
    return codes;
  }
};

// Seven rows go in and r6 names no item, which leaves six.
TEST_F(PopupRouletteTest, RowsOfUnknownItemsAreDroppedAndItemsBecomeCodes) {
  Build();
  ASSERT_EQ(popups_->m_randomDataList.size(), 6u);
  EXPECT_EQ(popups_->m_randomDataList[0].giveitem,
            std::to_string(game::ItemManager::instance()->Get_ItemInfo("Dollar")->m_iItemCode));
}

TEST_F(PopupRouletteTest, ARowIsDrawnOnItsLastGameDayAndNeverAfter) {
  // A fixed seed keeps the draws the same from run to run.
  engine::Random::InitState(3);
  At(sys_days{year{2025} / April / 1}, hours{14});  // 23:00 on 1 April in game time
  Build();
  EXPECT_TRUE(Drawn(40).count("r3"));
  At(sys_days{year{2025} / April / 1}, hours{15});  // 2 April has begun
  std::set<std::string> later = Drawn(40);
  EXPECT_FALSE(later.count("r3"));
  // With r3 expired and r6 dropped, r1, r2, r4, r5 and r7 remain, so a list of five different rows
  // must hold r2.
  EXPECT_TRUE(later.count("r2"));  // an expiry that is no number never ends
}

// r2 ran out in 2020, so r1 alone has to fill all five places.
TEST_F(PopupRouletteTest, TooFewRowsStillGiveFiveWithoutHanging) {
  At(sys_days{year{2030} / January / 1}, hours{0});
  PutTable("JsonRandomReward.json", R"({"r1": {"Code": "r1", "GiveItem": "Dollar", "GiveItemCount": "1", "ExpireDate": ""},
    "r2": {"Code": "r2", "GiveItem": "Heart", "GiveItemCount": "1", "ExpireDate": "20200101"}})");
  Build();
  std::vector<game::RandomRewardData> list = popups_->Get_RandomItemList(5);
  ASSERT_EQ(list.size(), 5u);
  for (const auto& row : list) EXPECT_EQ(row.code, "r1");
}

TEST_F(PopupRouletteTest, TheRouletteHoldsTheBlockerUntilTheReelStops) {
  At(sys_days{year{2025} / March / 1}, hours{0});
  Build();
  int won = 0;
  popups_->Init_RandomRoullet([&](int code) { won = code; });
  EXPECT_TRUE(Shown(popups_->m_rightBox));
  EXPECT_TRUE(Shown(popups_->m_randomEffect->gameObject()));
  // Pressed while the reel still turns, the blocker stays up.
  popups_->m_rightBox->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(Shown(popups_->m_rightBox));
  Seconds(10.0f);
  // Zero was the starting value, so any other code shows that the callback ran.
  EXPECT_NE(won, 0);
  EXPECT_TRUE(popups_->m_isRightBoxButtonOn);
  popups_->m_rightBox->GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(Shown(popups_->m_rightBox));
}

}  // namespace
