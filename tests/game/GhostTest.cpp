/*
 * Taps ghosts carried by waiting customers and checks what a catch pays and reports. Soul() sets
 * up a hall, a customer and a ghost of the wanted kind; Taps() then presses and releases until the
 * ghost's collider is switched off, which these cases take as the catch. Results are read from
 * item counts, the hall's gauge, daily quest entries, saved values and recorded calls, so starting
 * values are taken before the tapping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/world/Collider2D.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Ghost.h"
#include "game/online/ServerManager.h"
#include "game/season/MileageShopManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/ServingFixture.h"

namespace {

using game::Ghost;
using game::Hall_Customer;
using Achieve = game::AchieveController::ACHICVE;

class GhostTest : public ServingFixture {
 protected:
  // A waiting customer in a real hall, carrying a soul of that kind.
  Ghost* Soul(Ghost::TYPE type) {
    hallArea_ = engine::GameObject::Create("Hall_First")->AddComponent<game::Area_Hall>();
    Hall_Customer* c = Waiting(0);
    c->m_area_Hall = hallArea_;
    c->m_isOol = true;
    c->m_ool->SetActive(true);
    Ghost* ghost = c->m_ool->GetComponentInChildren<Ghost>(true);
    ghost->Init(type);
    // Kept so that a case can check the customer after the catch; another call to Soul() replaces
    // both this and the hall.
    customer_ = c;
    return ghost;
  }
  static int Taps(Ghost* ghost) {
    int taps = 0;
    // The limit ends the loop for a ghost that never gets caught; the 100 then returned matches
    // none of the expected counts. A ghost whose collider is already off gives 0.
    while (ghost->m_collider->enabled() && taps < 100) {
      ghost->OnMouseDown();
      ghost->OnMouseUp();
      ++taps;
    }
    return taps;
  }
  int Count(const std::string& item) { return Info(item)->m_iItemCount; }

  game::Area_Hall* hallArea_ = nullptr;
  Hall_Customer* customer_ = nullptr;
};

TEST_F(GhostTest, EachOrdinaryKindTakesItsTapsAndPaysItsSoul) {
  struct Case {
    Ghost::TYPE type;
    int taps;
    const char* item;
  };
  for (const Case& k : {Case{Ghost::TYPE::Nightmare, 10, "Soul_Nightmare"}, Case{Ghost::TYPE::Saddy, 15, "Soul_Saddy"},
                        Case{Ghost::TYPE::Downy, 20, "Soul_Downy"}}) {
    Ghost* ghost = Soul(k.type);
    const int before = Count(k.item);
    // Read after Soul(), because every round builds a new hall with its own gauge.
    const int gauge = hallArea_->BuffGauge();
    EXPECT_EQ(Taps(ghost), k.taps) << k.item;
    EXPECT_EQ(Count(k.item), before + 1);
    EXPECT_EQ(hallArea_->BuffGauge(), gauge + 20);
    EXPECT_FALSE(customer_->m_isOol);
  }
  // The quest entry is "Soul_Gloomy" for all three kinds, unlike the item paid, and the list holds
  // one entry per catch.
  EXPECT_EQ(Daily(game::QuestManager::TYPE::Soul), (std::vector<std::string>{"Soul_Gloomy", "Soul_Gloomy", "Soul_Gloomy"}));
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("package_CATCH_OOL"), "3");
}

TEST_F(GhostTest, TheLastTapCatchesOnlyWhenTheFingerIsLifted) {
  Ghost* ghost = Soul(Ghost::TYPE::Downy);
  // A Downy ghost takes 20 taps; after 19 it has 10 HP left, which the next tap uses up.
  for (int i = 0; i < 19; ++i) {
    ghost->OnMouseDown();
    ghost->OnMouseUp();
  }
  EXPECT_TRUE(ghost->m_collider->enabled());
  EXPECT_EQ(ghost->m_currentHP, 10);
  ghost->OnMouseDown();
  // The press alone must leave the collider on; the release is what completes the catch.
  EXPECT_TRUE(ghost->m_collider->enabled());
  ghost->OnMouseUp();
  EXPECT_FALSE(ghost->m_collider->enabled());
}

TEST_F(GhostTest, CatchAchievementsAreReportedFromTheHighestReachedDown) {
  struct Case {
    int before;
    std::vector<Achieve> reported;
  };
  // The stored count is set directly, so no long run of catches is needed. With 499 stored, the
  // five from CATCH_OOL5 down to CATCH_OOL1 are expected, in that order; a negative count is
  // expected to report the same as zero.
  const std::vector<Case> cases = {
      {0, {Achieve::CATCH_OOL1}},
      {499, {Achieve::CATCH_OOL5, Achieve::CATCH_OOL4, Achieve::CATCH_OOL3, Achieve::CATCH_OOL2, Achieve::CATCH_OOL1}},
      {4999, {Achieve::CATCH_OOL8, Achieve::CATCH_OOL7, Achieve::CATCH_OOL6, Achieve::CATCH_OOL5, Achieve::CATCH_OOL4,
              Achieve::CATCH_OOL3, Achieve::CATCH_OOL2, Achieve::CATCH_OOL1}},
      {-7, {Achieve::CATCH_OOL1}},
  };
  Ghost* ghost = Soul(Ghost::TYPE::Nightmare);
  for (const Case& c : cases) {
    game::SaveManager::instance()->Save_GeneralInfo("OolCount", std::to_string(c.before));
    // Cleared in each round, otherwise the reports of earlier cases would be compared as well.
    engine::Recorder::Get().Clear();
    ghost->Achivement();
    EXPECT_EQ(recorded::Enums<Achieve>("ServerManager", "Acheive"), c.reported) << c.before;
  }
}

TEST_F(GhostTest, AnEventSoulPaysMileageInsteadOfASoulItemAndCountsNothingElse) {
  // A fixed seed makes the run repeatable; the mileage paid is still checked only as a range, 1 to
  // 2.
  engine::Random::InitState(3);
  game::MileageShopManager* mileage = game::MileageShopManager::instance();
  // With an argument MileageCount stores the value, without one it reads it, so the amount found
  // later comes from this catch alone.
  mileage->MileageCount(0);
  Ghost* ghost = Soul(Ghost::TYPE::Pumpkin);
  // The three soul items are summed, so a payment of any of them would show.
  const int souls = Count("Soul_Nightmare") + Count("Soul_Saddy") + Count("Soul_Downy");
  EXPECT_EQ(Taps(ghost), 15);
  EXPECT_GE(mileage->MileageCount(), 1);
  EXPECT_LE(mileage->MileageCount(), 2);
  EXPECT_EQ(Count("Soul_Nightmare") + Count("Soul_Saddy") + Count("Soul_Downy"), souls);
  EXPECT_TRUE(Daily(game::QuestManager::TYPE::Soul).empty());
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("package_CATCH_OOL"), "");
  EXPECT_TRUE(ghost->m_particle->gameObject()->activeSelf());
}

TEST_F(GhostTest, ACaughtGloomySoulCountsTowardItsTutorial) {
  Ghost* ghost = Soul(Ghost::TYPE::Saddy);
  // Cleared after Soul(), so conditions checked while the scene was being set up are not counted.
  engine::Recorder::Get().Clear();
  Taps(ghost);
  const auto conditions = recorded::Enums<game::TutorialManager::TUTO_CONDITION>("TutorialManager", "Check_Condition");
  // An assertion that stops the test, because back() on an empty vector is undefined.
  ASSERT_FALSE(conditions.empty());
  EXPECT_EQ(conditions.back(), game::TutorialManager::TUTO_CONDITION::CATCH_OOL);
}

}  // namespace
