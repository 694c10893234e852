// The roasting rules that need no scene: the timer's text, the grade's product multiplier, the
// achievements a roasting count reports, the items a machine roast has done, and the machine's repair
// price and the endurance a stop gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/kitchen/RoastingTimer.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/kitchen/UI_Roasting_Machine.h"

namespace {

using game::UI_Roasting;
using game::UI_Roasting_Machine;
using Grade = game::RoastingGuage::Grade;
using A = game::AchieveController::ACHICVE;

// The expected texts hold only if Format drops the fraction toward zero and then adds one second.
// With 90.4 left it gets 89.4, which becomes 89, then 90, shown as "1:30". With 0.3 left it gets
// -0.7, which must become 0 and then "0:01"; rounding down would show "0:00" while the roast still
// runs.
TEST(RoastingTimerText, ShowsTheSecondsLeftAsTheAreaHandsThem) {
  struct Case {
    float secondsLeft;
    const char* text;
  };
  // The area passes the seconds left minus one.
  const Case cases[] = {{90.4f, "1:30"}, {60.0f, "1:00"}, {0.3f, "0:01"}, {9.5f, "0:09"}, {600.0f, "10:00"}, {75.0f, "1:15"}};
  for (const Case& c : cases) EXPECT_EQ(game::RoastingTimer::Format(c.secondsLeft - 1.0f), c.text) << c.secondsLeft;
}

TEST(RoastingReward, TheGradeAndTheRollSetTheMultiplier) {
  struct Case {
    Grade grade;
    int roll;
    int multiplier;
  };
  // Rolls run from 0 to 99. On SUCCESS the rows pin both sides of each step: 60 is the last
  // single, 61 to 97 double, 98 and 99 triple. NORMAL stays at one even on the highest roll.
  const Case cases[] = {{Grade::SUCCESS, 0, 1},  {Grade::SUCCESS, 60, 1}, {Grade::SUCCESS, 61, 2}, {Grade::SUCCESS, 97, 2},
                        {Grade::SUCCESS, 98, 3}, {Grade::SUCCESS, 99, 3}, {Grade::NORMAL, 99, 1},  {Grade::NORMAL, 0, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(UI_Roasting::Roll_Multiplier(c.grade, c.roll), c.multiplier) << static_cast<int>(c.grade) << " " << c.roll;
}

TEST(RoastingReward, TheCountReportsEveryThresholdItHasPassed) {
  struct Case {
    int count;
    std::vector<A> reported;
  };
  // The comparison is of whole vectors, so order counts too: at 500 ROASTING8 must come before
  // ROASTING7, after the first six.
  const std::vector<A> six = {A::ROASTING1, A::ROASTING2, A::ROASTING3, A::ROASTING4, A::ROASTING5, A::ROASTING6};
  auto with = [&six](std::vector<A> more) {
    std::vector<A> all = six;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {{0, {}},
                        {1, {A::ROASTING1}},
                        {9, {A::ROASTING1}},
                        {10, {A::ROASTING1, A::ROASTING2}},
                        {399, six},
                        {400, with({A::ROASTING7})},
                        {499, with({A::ROASTING7})},
                        {500, with({A::ROASTING8, A::ROASTING7})}};
  for (const Case& c : cases) EXPECT_EQ(UI_Roasting::Achievements_For(c.count), c.reported) << c.count;
}

TEST(RoastingMachine, ItemsDoneCountWholeMinutes) {
  struct Case {
    int count;
    float secondsLeft;
    int done;
  };
  // The time gone is count * 60 minus the seconds left, in whole minutes: 10 items with 450 left
  // have used 150 s, so 2 are done. At 541 left only 59 s are gone and nothing is done.
  const Case cases[] = {{10, 450.0f, 2},  {10, 600.0f, 0}, {10, 541.0f, 0}, {10, 540.0f, 1},
                        {10, -30.0f, 10}, {3, 120.5f, 0},  {1, 0.0f, 1}};
  for (const Case& c : cases) EXPECT_EQ(UI_Roasting::Items_Done(c.count, c.secondsLeft), c.done) << c.count << " " << c.secondsLeft;
}

TEST(RoastingMachine, RepairPriceFollowsTheWear) {
  struct Case {
    int endurance;
    int hearts;
  };
  // Each row pair sits on both sides of a price step, 200 endurance wide. Zero or less costs 10,
  // double the price at 1.
  const Case cases[] = {{0, 10}, {-5, 10}, {1, 5}, {200, 5}, {201, 4}, {400, 4}, {401, 3}, {600, 3},
                        {601, 2}, {800, 2}, {801, 1}, {999, 1}, {1000, 0}, {1900, 0}};
  for (const Case& c : cases) EXPECT_EQ(UI_Roasting_Machine::Repair_Price(c.endurance), c.hearts) << c.endurance;
}

TEST(RoastingMachine, AStopGivesBackTheWearOfTheUnfinishedItemsUpToTheMaximum) {
  struct Case {
    int endurance;
    int count;
    int done;
    int after;
  };
  // Each unfinished item gives back 15: 850 + 15 * (10 - 2) = 970. The sum is cut to 1000, so 1900
  // comes down as well.
  const Case cases[] = {{850, 10, 2, 970}, {990, 10, 0, 1000}, {0, 100, 0, 1000}, {500, 5, 5, 500}, {1900, 1, 0, 1000}};
  for (const Case& c : cases)
    EXPECT_EQ(UI_Roasting_Machine::Endurance_After_Stop(c.endurance, c.count, c.done), c.after) << c.endurance;
}

}  // namespace
