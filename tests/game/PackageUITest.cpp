// The package offer button: its countdown text, the countdown on the plain frame time until the button
// hides, and a button whose product is missing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/store/PackageUI.h"
#include "tests/game/StoreFixture.h"

namespace {

using game::PackageUI;
using Packages = game::PackageController::Packages;

// A whole number gains a second too, so this is not rounding up: 43200 s counts as 43201 and shows
// 12:00:01. 59.2 becomes 60 and carries into 00:01:00, hours run past 99, and zero or less gives
// no text.
TEST(PackageUITimerTest, TheWholeSecondsLeftPlusOne) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {
      {0.0f, ""}, {-3.0f, ""}, {0.4f, "00:00:01"}, {1.5f, "00:00:02"}, {59.2f, "00:01:00"},
      {3599.5f, "01:00:00"}, {43200.0f, "12:00:01"}, {360000.0f, "100:00:01"},
  };
  for (const Case& c : cases) EXPECT_EQ(PackageUI::TimerText(c.seconds), c.text) << c.seconds;
}

class PackageUITest : public store_test::StoreFixture {
 protected:
  // The text child is bound before Init_PackageUI, which already writes the first countdown text.
  PackageUI* Button() {
    engine::GameObject* go = engine::GameObject::Create("Offer", static_cast<engine::Transform*>(nullptr), true);
    auto* offer = go->AddComponent<PackageUI>();
    offer->m_text = engine::GameObject::Create("Time", go, true)->AddComponent<engine::Text>();
    return offer;
  }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine_->Frame(dt);
  }
};

TEST_F(PackageUITest, ACountdownRunsOutAndHidesItsButton) {
  // Without this product in the catalogue the button would hide at once, whatever its time.
  ASSERT_NE(Info("kit_startertime1"), nullptr);
  PackageUI* offer = Button();
  offer->Init_PackageUI(true, Packages::kit_startertime1, 1.5f);
  EXPECT_TRUE(offer->m_isUseTime);
  EXPECT_EQ(offer->m_text->text, "00:00:02");
  // Steps of 0.25 s are exact in a float, so 1.5 falls to 0.75 and then to exactly 0. The frame
  // that reaches 0 only empties the text; the next one hides the button.
  Frames(3, 0.25f);
  EXPECT_EQ(offer->m_text->text, "00:00:01");
  Frames(3, 0.25f);
  EXPECT_EQ(offer->m_text->text, "");
  EXPECT_TRUE(offer->gameObject()->activeSelf());
  Frames(1, 0.25f);
  EXPECT_FALSE(offer->gameObject()->activeSelf());
}

TEST_F(PackageUITest, AnOfferWithoutTimeNeverCountsDown) {
  PackageUI* offer = Button();
  // A start of 0 s means no limit, unlike a countdown that has run down to 0.
  offer->Init_PackageUI(true, Packages::kit_greentea50, 0.0f);
  EXPECT_FALSE(offer->m_isUseTime);
  Frames(5, 0.5f);
  EXPECT_EQ(offer->m_text->text, "");
  EXPECT_TRUE(offer->gameObject()->activeSelf());
}

TEST_F(PackageUITest, AProductMissingFromTheCatalogueHidesTheButton) {
  PackageUI* offer = Button();
  // Time left does not keep the button up when no item is found.
  offer->Init_PackageUI(true, Packages::end, 100.0f);
  EXPECT_FALSE(offer->gameObject()->activeSelf());
  EXPECT_EQ(offer->m_itemInfo, nullptr);
  offer->OnClick();  // nothing bound: nothing happens
}

}  // namespace
