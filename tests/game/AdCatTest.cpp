/*
 * Drives the workshop's ad cat with taps and engine frames and checks what the player gets from
 * it. The fixture lays out the popups, builds the workshop area and screen, registers both with
 * their managers and takes the cat from the area. A test fixes the offer with Set_Offer, sets the
 * ad manager's cool-down, taps through OnMouseDown, lets frames pass, and then reads item counts,
 * toasts and the cat's active flag. Hearts, dollars and toasts live in managers, so tests compare
 * with values taken just before the tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/TextMesh.h"
#include "game/core/ItemManager.h"
#include "game/core/UIManager.h"
#include "game/doll/ADCat.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/UI_Doll.h"
#include "game/hall/AreaManager.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/MileageShopManager.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::ADCat;
using game::ItemManager;

// The workshop area with its cat shown, the workshop screen, and the local ad service.
class AdCatTest : public manager_test::ManagerTestFixture {
 protected:
  AdCatTest() : ManagerTestFixture("adcat") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    game::PopupManager::Layout(engine::Canvas::CreateRoot("Canvas"));
    workshop = engine::GameObject::Create("Doll_Create")->AddComponent<game::Area_Doll>();
    game::AreaManager::instance()
        ->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(game::AreaManager::Area_Flag::Doll_Create))] = workshop;
    screen = engine::GameObject::Create("UI_Doll")->AddComponent<game::UI_Doll>();
    game::UIManager::instance()->m_UIDoll = screen;
    // One frame runs on the new objects before the cat is looked up. A fatal failure in SetUp
    // keeps the test body from running, so the assertion below spares each test its own null
    // check.
    engine_->Frame(1.0f / 60.0f);
    cat = workshop->m_cat->GetComponent<ADCat>();
    ASSERT_NE(cat, nullptr);
    // Whether a workshop visit brings the cat is left to chance, so it is switched on by hand
    // here.
    cat->gameObject()->SetActive(true);
    ads = game::MoPubManager::Instance();
    items = ItemManager::instance();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
  // With no toast yet this gives an empty string, so a comparison fails instead of reading the
  // back of an empty list.
  std::string LastToast() {
    const auto& toasts = game::PopupManager::instance()->m_toasts;
    return toasts.empty() ? std::string() : toasts.back();
  }

  game::Area_Doll* workshop = nullptr;
  game::UI_Doll* screen = nullptr;
  ADCat* cat = nullptr;
  game::MoPubManager* ads = nullptr;
  ItemManager* items = nullptr;
};

TEST_F(AdCatTest, TheOfferRollGivesAHeartBelowFortyAndDollarFromThere) {
  struct Case {
    int roll;
    int amount;
    bool heart;
    bool textShown;
    const char* text;
  };
  // Rolls 39 and 40 sit on either side of the border. The amount is in hundredths, so 2000 reads
  // "20.00" and 4999 reads "49.99"; a heart hides the text, which is why its rows name none.
  const Case cases[] = {{0, 3000, true, false, nullptr}, {39, 2000, true, false, nullptr},
                        {40, 2000, false, true, "20.00"}, {99, 4999, false, true, "49.99"}};
  for (const Case& c : cases) {
    cat->Set_Offer(c.roll, c.amount);
    EXPECT_EQ(cat->IsHeart(), c.heart) << c.roll;
    EXPECT_EQ(cat->m_dollarText->gameObject()->activeSelf(), c.textShown) << c.roll;
    if (c.text) {
      EXPECT_EQ(cat->m_dollarText->text, c.text) << c.roll;
    }
  }
}

TEST_F(AdCatTest, ASleepingCatSnoresAndAnswersWithItsOtherVoice) {
  struct Case {
    int mood;
    const char* animation;
    const char* voice;
  };
  // Moods 4 and 5 are the border between the waking and the sleeping cat.
  for (const Case& c : {Case{0, "mya", "sfx_cat1"}, Case{4, "mya", "sfx_cat1"}, Case{5, "zzz", "sfx_cat2"},
                        Case{9, "zzz", "sfx_cat2"}}) {
    cat->Set_Mood(c.mood);
    EXPECT_EQ(cat->m_mya, c.animation) << c.mood;
    EXPECT_STREQ(cat->Tap_Sound(), c.voice) << c.mood;
  }
}

TEST_F(AdCatTest, ThePaidAdGivesTheOfferAndTheCatLeavesAMomentLater) {
  struct Case {
    int roll;
    int amount;
    int hearts;
    int dollars;
  };
  // A heart offer pays exactly one heart whatever its amount, here 2500; a dollar offer pays the
  // raw amount, 2000, which the text shows as 20.00.
  for (const Case& c : {Case{10, 2500, 1, 0}, Case{50, 2000, 0, 2000}}) {
    // The first case ends with the cat gone, so the second has to show it again.
    cat->gameObject()->SetActive(true);
    cat->Set_Offer(c.roll, c.amount);
    // The first case's heart stays in the item counts, so each case checks the difference and not
    // the total.
    const int hearts = items->Heart();
    const int dollars = items->Dollar();
    ads->m_fCoolTimeOther = 0.0f;
    cat->OnMouseDown();
    Frames(3);
    EXPECT_EQ(items->Heart() - hearts, c.hearts) << c.roll;
    EXPECT_EQ(items->Dollar() - dollars, c.dollars) << c.roll;
    EXPECT_EQ(LastToast(), game::PopupManager::instance()->GetOutputContext("adcat_toast_reward"));
    // The cat only reads the cool-down; it never starts it.
    EXPECT_EQ(ads->m_fCoolTimeOther, 0.0f);
    EXPECT_TRUE(cat->gameObject()->activeSelf());
    EXPECT_TRUE(game::AreaManager::instance()->MOVEABLE());
    // The reward and toast are there after 3 frames while the cat still shows. Another 160 frames,
    // about 2.7 seconds, must be enough for it to leave.
    Frames(160);
    EXPECT_FALSE(cat->gameObject()->activeSelf()) << c.roll;
  }
}

TEST_F(AdCatTest, AFailedAdTakesTheCatAwayWithoutPaying) {
  cat->Set_Offer(10, 2500);
  const int hearts = items->Heart();
  ads->m_fCoolTimeOther = 0.0f;
  ads->m_isAdSuccess = false;
  cat->OnMouseDown();
  // Unlike after a paid ad, the cat is already gone within these three frames.
  Frames(3);
  EXPECT_EQ(items->Heart(), hearts);
  EXPECT_FALSE(cat->gameObject()->activeSelf());
  EXPECT_EQ(LastToast(), game::PopupManager::instance()->GetOutputContext("toast_0006"));
  EXPECT_TRUE(game::AreaManager::instance()->MOVEABLE());
}

TEST_F(AdCatTest, DuringTheCoolDownATapOnlySaysHowLongItLasts) {
  cat->Set_Offer(10, 2500);
  const int hearts = items->Heart();
  // The fraction is cut off, not rounded: 12.7 must read as 12 and never as 13. The toast is
  // checked before a frame runs, so the tap itself has to raise it.
  ads->m_fCoolTimeOther = 12.7f;
  cat->OnMouseDown();
  EXPECT_NE(LastToast().find("12"), std::string::npos) << LastToast();
  EXPECT_EQ(LastToast().find("13"), std::string::npos) << LastToast();
  Frames(3);
  EXPECT_EQ(items->Heart(), hearts);
  EXPECT_TRUE(cat->gameObject()->activeSelf());
}

TEST_F(AdCatTest, ATapWhileTheShelfScreenShowsDoesNothing) {
  screen->OnClick_ButtonShelfUI();
  cat->Set_Offer(10, 2500);
  const int hearts = items->Heart();
  // Counted after the shelf screen opens, so that only a toast from the tap could change the
  // number.
  const size_t toasts = game::PopupManager::instance()->m_toasts.size();
  ads->m_fCoolTimeOther = 0.0f;
  cat->OnMouseDown();
  Frames(3);
  EXPECT_EQ(items->Heart(), hearts);
  EXPECT_EQ(game::PopupManager::instance()->m_toasts.size(), toasts);
  EXPECT_TRUE(cat->gameObject()->activeSelf());
}

TEST_F(AdCatTest, TheHalloweenEventDressesBothOffers) {
  auto* mileage = game::MileageShopManager::instance();
  mileage->m_isEvent = true;
  mileage->m_type = game::MileageShopManager::MileageShop_Type::HALLOWEEN;
  EXPECT_EQ(cat->Get_Nya(ADCat::ADCat_Mode::Heart), "adcat_halloween_heart");
  EXPECT_EQ(cat->Get_Nya(ADCat::ADCat_Mode::Dollar), "adcat_halloween_dollar");
  // The event flag stays on, so the type alone brings the plain dollar animation back.
  mileage->m_type = game::MileageShopManager::MileageShop_Type::CHRISTMAS;
  EXPECT_EQ(cat->Get_Nya(ADCat::ADCat_Mode::Dollar), "adcat_dollar");
}

TEST_F(AdCatTest, OneWorkshopVisitInTenBringsTheCat) {
  int shown = 0;
  for (int i = 0; i < 2000; ++i) {
    workshop->Spawn_Cat();
    shown += workshop->m_cat->activeSelf() ? 1 : 0;
  }
  // A chance of one in ten gives 200 on average over 2000 visits, with a standard deviation of
  // about 13. Both limits lie some six deviations out, so chance alone hardly ever fails the test.
  EXPECT_GT(shown, 120);
  EXPECT_LT(shown, 290);
}

}  // namespace
