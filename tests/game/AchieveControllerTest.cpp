// The achievement list: every family sits at the platform's slot numbers, and a report goes out under
// its number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Recorder.h"
#include "game/online/AchieveController.h"
#include "game/online/ServerManager.h"
#include "tests/game/ManagerTestFixture.h"
#include "tests/game/RecordedCalls.h"

namespace {

using ACHICVE = game::AchieveController::ACHICVE;

// The enumerator's underlying value is the slot number, so inserting or reordering members shifts
// the slots after them.
int Slot(ACHICVE a) { return static_cast<int>(a); }

// The platform's list: each family's first and last member and their slot numbers.
struct Family {
  const char* name;
  // Both ends are inclusive; a family with a single member has the same first and last, as LOGIN
  // does with 27 and 27.
  ACHICVE first;
  ACHICVE last;
  int firstSlot;
  int lastSlot;
};
// Kept in slot order, because the test below walks it from slot 0 and expects each family to start
// where the one before ended.
constexpr Family kPlatformList[] = {
    {"GOLD", ACHICVE::GOLD1, ACHICVE::GOLD6, 0, 5},
    {"EARNINGS", ACHICVE::EARNINGS1, ACHICVE::EARNINGS14, 6, 19},
    {"REWARD_AD", ACHICVE::REWARD_AD1, ACHICVE::REWARD_AD6, 20, 25},
    {"TUTORIAL_CLEAR", ACHICVE::TUTORIAL_CLEAR, ACHICVE::TUTORIAL_CLEAR, 26, 26},
    {"LOGIN", ACHICVE::LOGIN, ACHICVE::LOGIN, 27, 27},
    {"FIRST_CURRENCY", ACHICVE::FIRST_CURRENCY, ACHICVE::FIRST_CURRENCY, 28, 28},
    {"USE_ITEM_TIMER", ACHICVE::USE_ITEM_TIMER1, ACHICVE::USE_ITEM_TIMER5, 29, 33},
    {"USE_ITEM_SUPP", ACHICVE::USE_ITEM_SUPP1, ACHICVE::USE_ITEM_SUPP5, 34, 38},
    {"USE_ITEM_HINT", ACHICVE::USE_ITEM_HINT1, ACHICVE::USE_ITEM_HINT4, 39, 42},
    {"FREE_HEART", ACHICVE::FREE_HEART1, ACHICVE::FREE_HEART5, 43, 47},
    {"HARVEST", ACHICVE::HARVEST1, ACHICVE::HARVEST16, 48, 63},
    {"DRY", ACHICVE::DRY1, ACHICVE::DRY8, 64, 71},
    {"DEAD_POT", ACHICVE::DEAD_POT1, ACHICVE::DEAD_POT3, 72, 74},
    {"ROASTING", ACHICVE::ROASTING1, ACHICVE::ROASTING8, 75, 82},
    {"ADVENTURE", ACHICVE::ADVENTURE1, ACHICVE::ADVENTURE5, 83, 87},
    {"DOWN_DOLL", ACHICVE::DOWN_DOLL, ACHICVE::DOWN_DOLL, 88, 88},
    {"SPINN", ACHICVE::SPINN1, ACHICVE::SPINN7, 89, 95},
    {"CATCH_OOL", ACHICVE::CATCH_OOL1, ACHICVE::CATCH_OOL8, 96, 103},
};

TEST(AchieveControllerTest, EveryFamilySitsAtThePlatformsSlots) {
  // The slot the coming family must start at: GOLD ends at 5, so EARNINGS has to start at 6. A gap
  // or an overlap in the table fails here, apart from the checks against the enum.
  int next = 0;
  for (const Family& f : kPlatformList) {
    EXPECT_EQ(Slot(f.first), f.firstSlot) << f.name;
    EXPECT_EQ(Slot(f.last), f.lastSlot) << f.name;
    // The families follow one another with no slot left out or used twice.
    EXPECT_EQ(f.firstSlot, next) << f.name;
    next = f.lastSlot + 1;
  }
  // The last family ends at 103, so the table covers 104 slots, and kCount has to agree.
  EXPECT_EQ(next, 104);
  EXPECT_EQ(game::AchieveController::kCount, 104);
}

class AchieveReportTest : public manager_test::ManagerTestFixture {
 protected:
  AchieveReportTest() : ManagerTestFixture("achieve") {}
};

TEST_F(AchieveReportTest, AReportIsRecordedUnderItsSlotNumber) {
  // Empties the record so that the comparison below sees just the reports made in this test.
  engine::Recorder::Get().Clear();
  game::ServerManager* server = game::ServerManager::instance();
  for (ACHICVE a : {ACHICVE::FIRST_CURRENCY, ACHICVE::HARVEST1, ACHICVE::DRY1, ACHICVE::ROASTING1, ACHICVE::TUTORIAL_CLEAR})
    server->Acheive(a);
  // Compared in call order, not sorted: TUTORIAL_CLEAR is reported last, so its 26 comes after 75.
  // The numbers are recorded as text.
  EXPECT_EQ(recorded::Details("ServerManager", "Acheive"), (std::vector<std::string>{"28", "48", "64", "75", "26"}));
}

}  // namespace
