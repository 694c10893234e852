#include <algorithm>
#include <chrono>
#include <string>

#include "game/core/TimeManager.h"
#include "game/hall/TodayMenuController.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/KitchenFixture.h"

namespace {

class TodayMenuTest : public KitchenFixture {
 protected:
  game::TodayMenuController* Menu() { return game::TodayMenuController::instance(); }
  void Saved(const std::string& value) {
    game::SaveManager::instance()->Save_GeneralInfo("TodayMenu", value);
    Menu()->Get_Data();
  }
  long ToastCount(const std::string& code) {
    const auto t = Toasts();
    return std::count(t.begin(), t.end(), code);
  }
};

TEST_F(TodayMenuTest, TheSavedMenuRunsUntilItsEndTime) {
  Saved(std::to_string(Code("Greentea_1")) + "/" + game::TimeManager::Calculate_DestTime(30.0f));
  EXPECT_EQ(Menu()->MENU(), Code("Greentea_1"));
  EXPECT_NEAR(Menu()->TIME(), 30.0f, 1.5f);
  for (const char* bad : {"", "3101", "tea/20991231000000", "3101/20000101000000", "99999/20991231000000"}) {
    SCOPED_TRACE(bad);
    Saved(bad);
    EXPECT_EQ(Menu()->MENU(), 0);
    EXPECT_LE(Menu()->TIME(), 0.0f);
  }
}

TEST_F(TodayMenuTest, TheMenuEndsOnceWithAToastAndPausesForTheTutorial) {
  // The end time is saved to the second and read back when the controller starts: on the wall clock a
  // second boundary between the two would cut the one-second menu short.
  using namespace std::chrono;
  engine_->clock().Set(time_point_cast<milliseconds>(sys_days{2026y / 12 / 28} + hours(9)));
  Menu()->Save_Menu(Code("Greentea_1"), 1.0f);
  game::TutorialManager::instance()->m_isTuto = true;
  for (int i = 0; i < 120; ++i) engine_->Frame(1.0f / 60.0f);
  EXPECT_EQ(Menu()->MENU(), Code("Greentea_1"));
  game::TutorialManager::instance()->m_isTuto = false;
  for (int i = 0; i < 120; ++i) engine_->Frame(1.0f / 60.0f);
  EXPECT_EQ(Menu()->MENU(), 0);
  EXPECT_EQ(ToastCount("toast_0229"), 1);
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("TodayMenu").substr(0, 2), "0/");
}

TEST_F(TodayMenuTest, AMaterialTheMenuNeedsCannotBeThrownAway) {
  EXPECT_TRUE(Menu()->Can_Remove(Code("Lavender")));
  Menu()->Save_Menu(Code("FlowerTea_1"), 600.0f);  // hot water and the categories flower and sweet
  EXPECT_FALSE(Menu()->Can_Remove(Code("Water_Hot")));
  EXPECT_FALSE(Menu()->Can_Remove(Code("Lavender")));
  EXPECT_FALSE(Menu()->Can_Remove(Code("Sugar")));
  EXPECT_TRUE(Menu()->Can_Remove(Code("GreenTea_Leaf")));
}

TEST_F(TodayMenuTest, TheKitchenPrefersTheMenuWhenItCanBeOrdered) {
  Place("Water_Hot");
  Place("GreenTea_Leaf");
  Place("BlackTea_Leaf");
  kitchen_->Initialize_Recipe();
  Menu()->Save_Menu(Code("Greentea_1"), 600.0f);
  int menu = 0;
  for (int i = 0; i < 400; ++i) menu += kitchen_->Get_RendomMenu() == Code("Greentea_1");
  // About half by the menu's roll, half of the rest by the even draw between two teas.
  EXPECT_GT(menu, 260);
  EXPECT_LT(menu, 340);
}

}  // namespace
