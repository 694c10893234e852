/*
 * Checks how many items a spinning run may be asked to make, and which toast answers a refusal.
 * The fixture builds the popup by hand and links its slots; Fill then sets stock, doll and
 * starting count through Init_UI. Raising the count and checking the start both weigh materials
 * and hit points, but report a weak doll with different toasts. Toasts pile up in the shared
 * PopupManager, so tests compare sizes or clear the list before reading it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/PopupSpinningUI.h"
#include "game/doll/PopupSpinningUI_Add.h"
#include "game/doll/PopupSpinningUI_AddDoll.h"
#include "game/doll/PopupSpinning_SetCount.h"
#include "game/popup/PopupManager.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::PopupSpinningUI;

const std::vector<int> kParts = {8106, 8107, 8108, 8109, 8110};
const std::vector<int> kWhite = {8004, 8004, 8004, 8004, 8004};

// Fractions are cut, not rounded (59.9 shows 59 seconds), and a negative time shows as zero.
// 599400 seconds are 166 hours and 30 minutes, which must not wrap into days.
TEST(SpinningCountTimer, ShowsHoursMinutesAndSecondsHoursPastADay) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{0.0f, "00:00:00"},   {-5.0f, "00:00:00"}, {59.9f, "00:00:59"},
               {600.0f, "00:10:00"}, {7200.0f, "02:00:00"}, {599400.0f, "166:30:00"}};
  for (const auto& c : cases) EXPECT_EQ(PopupSpinningUI::SetTimerText(c.seconds), c.text) << c.seconds;
}

// The popup on its own, its slots holding the soul and the thread of a run by hand (whose first pair
// the run holds already) and a doll on shelf key 11.
class SpinningCountTest : public manager_test::ManagerTestFixture {
 protected:
  SpinningCountTest() : ManagerTestFixture("spincount") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    engine::GameObject* root = engine::GameObject::Create("Popup");
    popup = root->AddComponent<PopupSpinningUI>();
    popup->m_panel = engine::GameObject::Create("Panel", root);
    popup->m_ool = engine::GameObject::Create("Soul", root)->AddComponent<game::PopupSpinningUI_Add>();
    popup->m_thread = engine::GameObject::Create("Thread", root)->AddComponent<game::PopupSpinningUI_Add>();
    popup->m_rewardThread = engine::GameObject::Create("Product", root)->AddComponent<game::PopupSpinningUI_Add>();
    popup->m_doll = engine::GameObject::Create("Doll", root)->AddComponent<game::PopupSpinningUI_AddDoll>();
    popup->m_setCount = root->AddComponent<game::PopupSpinning_SetCount>();
    popup->m_setCount->m_parent = popup;
  }
  game::ItemManager::ItemInfo* Info(const std::string& name) {
    game::ItemManager::ItemInfo* info = game::ItemManager::instance()->Get_ItemInfo(name);
    EXPECT_NE(info, nullptr) << name;
    return info;
  }
  // owned: what the player still holds of each beside the run's pair; hp below 0: no doll.
  void Fill(int soulsOwned, int threadsOwned, int hp, int count) {
    // Sets the stock outright, so a row does not inherit counts from the row before. The run's
    // pair comes on top: 2 threads owned allow 3 items.
    Info("Soul_Downy")->m_iItemCount = soulsOwned;
    Info("thread_1")->m_iItemCount = threadsOwned;
    std::string key;
    // With hp below 0 the key stays empty. A doll saved under 11 by an earlier row remains in the
    // save, but the popup is not told of it.
    if (hp >= 0) {
      game::SaveManager::instance()->Save_DollInfo("11", "", kParts, kWhite, hp, false);
      key = "11";
    }
    popup->Init_UI(0.0f, count, Info("Soul_Downy")->m_iItemCode, Info("thread_1")->m_iItemCode, key);
  }
  std::vector<std::string> Toasts() { return game::PopupManager::instance()->m_toasts; }
  std::string LastToast() { return Toasts().empty() ? "" : Toasts().back(); }
  std::string Text(const char* code) { return game::PopupManager::instance()->GetOutputContext(code); }

  PopupSpinningUI* popup = nullptr;
};

TEST_F(SpinningCountTest, RaisingTheCountAsksForMaterialAndTheDollsStrength) {
  const struct {
    const char* what;
    int souls, threads, hp, from;
    bool raised;
    const char* toast;  // nullptr: none
  } cases[] = {
      {"three threads in all, from 1", 4, 2, 100, 1, true, nullptr},
      {"three threads in all, from 2", 4, 2, 100, 2, true, nullptr},
      {"three threads in all, not to 4", 4, 2, 100, 3, false, "toast_0241"},
      {"the souls run out first", 1, 9, 100, 2, false, "toast_0243"},
      {"no doll chosen", 9, 9, -1, 1, false, "system_0152"},
      // Ten hit points carry two items: the step to three is refused before the start would be.
      {"ten hit points, to 2", 9, 9, 10, 1, true, nullptr},
      {"ten hit points, not to 3", 9, 9, 10, 2, false, "toast_0205"},
  };
  // Each item costs five hit points, so 10 allow 2 items and the step to 3 would need 15. With 1
  // soul owned and 1 in the run, the step from 2 to 3 lacks a soul.
  for (const auto& c : cases) {
    Fill(c.souls, c.threads, c.hp, c.from);
    // The list is not cleared between rows, so its size shows that this step raised a toast and
    // that LastToast is not an older one.
    const size_t before = Toasts().size();
    popup->m_setCount->Set_Count_Increase();
    EXPECT_EQ(popup->Count(), c.raised ? c.from + 1 : c.from) << c.what;
    if (c.toast) {
      EXPECT_GT(Toasts().size(), before) << c.what;
      EXPECT_EQ(LastToast(), Text(c.toast)) << c.what;
    }
  }
}

TEST_F(SpinningCountTest, TheStartIsRefusedWithOneReasonInOrder) {
  const struct {
    const char* what;
    int souls, threads, hp, count;
    bool canMake;
    const char* toast;
  } cases[] = {
      {"enough of all", 11, 11, 100, 12, true, nullptr},
      {"a thread short", 11, 10, 100, 12, false, "toast_0241"},
      {"a soul short", 10, 11, 100, 12, false, "toast_0243"},
      {"the doll too weak for 12", 11, 11, 55, 12, false, "toast_0227"},
      {"no doll", 11, 11, -1, 12, false, "system_0152"},
  };
  for (const auto& c : cases) {
    // For 12 items the popup needs 11 owned of each beside the run's pair, and 60 hit points; 55
    // carry 11.
    Fill(c.souls, c.threads, c.hp, c.count);
    // Cleared after Fill, so that the count below covers the toasts of Check_CanMake alone.
    game::PopupManager::instance()->m_toasts.clear();
    EXPECT_EQ(popup->Check_CanMake(), c.canMake) << c.what;
    if (c.toast) {
      ASSERT_EQ(Toasts().size(), 1u) << c.what;
      EXPECT_EQ(LastToast(), Text(c.toast)) << c.what;
    } else {
      EXPECT_TRUE(Toasts().empty()) << c.what;
    }
  }
}

TEST_F(SpinningCountTest, WithThePopupHiddenAMissingDollShowsNoToast) {
  // The refusal stands with the panel hidden; just the message is silenced.
  popup->m_panel->SetActive(false);
  Fill(5, 5, -1, 1);
  game::PopupManager::instance()->m_toasts.clear();
  EXPECT_FALSE(popup->Check_CanMake());
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(SpinningCountTest, TheCountStaysBetweenOneAnd999) {
  // A starting count of 0 is lifted to 1, and 5000 is cut to 999. Init_CountUI limits the number
  // without asking for the doll's strength.
  Fill(999, 999, 100, 0);
  EXPECT_EQ(popup->Count(), 1);
  popup->m_setCount->Set_Count_Decrease();
  EXPECT_EQ(popup->Count(), 1);
  popup->Init_CountUI(5000);
  EXPECT_EQ(popup->Count(), 999);
  // 100 hit points carry 20 items, so the top is reached only by the count given, never by a step.
  popup->m_setCount->Set_Count_Increase();
  EXPECT_EQ(popup->Count(), 999);
  popup->m_setCount->Set_Count_Decrease();
  EXPECT_EQ(popup->Count(), 998);
}

TEST_F(SpinningCountTest, ADollWithFourHitPointsIsNotTaken) {
  Fill(5, 5, 4, 1);
  // Fill has already handed key 11 to the popup, so the slot is emptied first; what Is_DollHere
  // then reports comes from Select_Doll. One item costs 5 hit points, one more than this doll has.
  popup->m_doll->m_code.clear();
  popup->m_doll->m_spinnDollInfo.reset();
  popup->m_doll->Select_Doll("11");
  EXPECT_FALSE(popup->m_doll->Is_DollHere());
  EXPECT_EQ(LastToast(), Text("toast_0205"));
}

}  // namespace
