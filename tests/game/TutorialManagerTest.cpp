// The tutorial manager: the stored counters and their caps, the unlock rules, the first-time grants given
// once, the skip, and the refusals of a start.
#include <gtest/gtest.h>

#include <string>

#include "game/core/SaveManager.h"
#include "game/interior/InteriorManager.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/ServingFixture.h"

namespace {

using game::TutorialManager;
using STATE = TutorialManager::STATE;
using COND = TutorialManager::TUTO_CONDITION;

class TutorialManagerTest : public ServingFixture {
 protected:
  static TutorialManager* Tuto() { return TutorialManager::instance(); }
  static std::string Saved(const std::string& key) { return game::SaveManager::instance()->Get_GeneralInfo(key); }
  static void Save(const std::string& key, const std::string& value) {
    game::SaveManager::instance()->Save_GeneralInfo(key, value);
  }
  // Taps the title, then the continue button until the tutorial ends; false when it never ends.
  static bool PlayThrough() {
    Tuto()->Start_Tutorial();
    for (int i = 0; i < 100 && Tuto()->m_isTuto; ++i) Tuto()->Play_Tutorial();
    return !Tuto()->m_isTuto;
  }
};

TEST_F(TutorialManagerTest, CountersAreStoredUpToTheirCapsAndCountOnInMemory) {
  std::vector<std::string> stored;
  for (int i = 0; i < 5; ++i) {
    Tuto()->Check_Condition(COND::CUSTOMER_COME, 1, false);
    stored.push_back(Saved("forTuto_CUSTOMER_COME"));
  }
  EXPECT_EQ(stored, (std::vector<std::string>{"1", "2", "3", "3", "3"}));
  EXPECT_EQ(Tuto()->Get_ConditionCount(COND::CUSTOMER_COME), 5);
  for (int i = 0; i < 20; ++i) Tuto()->Check_Condition(COND::MAKE_DOLL, 1, false);
  EXPECT_EQ(Saved("forTuto_MAKE_DOLL"), "18");
  EXPECT_EQ(Tuto()->Get_ConditionCount(COND::MAKE_DOLL), 20);

  // A restart resumes from what is stored; a value that does not parse reads as 0 and is mended.
  Save("forTuto_CATCH_OOL", "many");
  Save("forTuto_CLEAR_HARVEST", " 4");
  Restart();
  EXPECT_EQ(Tuto()->Get_ConditionCount(COND::CUSTOMER_COME), 3);
  EXPECT_EQ(Tuto()->Get_ConditionCount(COND::MAKE_DOLL), 18);
  EXPECT_EQ(Tuto()->Get_ConditionCount(COND::CATCH_OOL), 0);
  EXPECT_EQ(Saved("forTuto_CATCH_OOL"), "0");
  EXPECT_EQ(Tuto()->Get_ConditionCount(COND::CLEAR_HARVEST), 0);
  EXPECT_EQ(Saved("forTuto_CLEAR_HARVEST"), "0");
  EXPECT_EQ(Saved("forTuto_FRESH_TEA"), "") << "an empty counter writes nothing";
}

TEST_F(TutorialManagerTest, TheFirstDueTutorialOfACounterStartsAndTheLaterOnesWaitForIt) {
  Save("Tuto", "True");
  Tuto()->m_tutorialCanStart[static_cast<int>(STATE::start)] = false;
  // Serves counted while nothing may start, then one more that tries.
  for (int i = 0; i < 15; ++i) Tuto()->Check_Condition(COND::SELL_ANY_TEA, 1, false);
  EXPECT_FALSE(Tuto()->m_isTuto);
  EXPECT_TRUE(Tuto()->Check_TutoCondition(STATE::plant, false));
  EXPECT_FALSE(Tuto()->Check_TutoCondition(STATE::penguin, false)) << "penguin waits for plant";
  EXPECT_FALSE(Tuto()->Check_TutoCondition(STATE::dollmake, false));
  EXPECT_FALSE(Tuto()->Check_TutoCondition(STATE::roasting, false)) << "needs 23 serves and 10 harvests";
  Tuto()->Check_Condition(COND::SELL_ANY_TEA, 1, true);
  ASSERT_TRUE(Tuto()->m_isTuto);
  EXPECT_EQ(Tuto()->State(), STATE::plant);
  EXPECT_EQ(Tuto()->Index(), 1) << "the title card shows step 0";
  EXPECT_FALSE(Tuto()->Start_Tutorial(STATE::buff, false, false)) << "one at a time";

  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(Saved("plant_Play"), "True");
  EXPECT_FALSE(Tuto()->Can_Start_Tuto(STATE::plant));
  EXPECT_TRUE(Tuto()->IsClear("plant"));
  EXPECT_TRUE(Tuto()->Check_TutoCondition(STATE::penguin, false)) << "plant is played now";
  EXPECT_FALSE(Tuto()->Check_TutoCondition(STATE::shop, false)) << "three customers first";
}

TEST_F(TutorialManagerTest, UnlockRulesFollowTheirCounters) {
  struct Case {
    STATE state;
    COND condition;
    int below, due;
  };
  const Case cases[] = {
      {STATE::spinning, COND::CATCH_OOL, 4, 5},
      {STATE::adventure, COND::MAKE_FIRST_DREAM, 0, 1},
      {STATE::dollrepair, COND::MAKE_FIRST_REPAIR, 0, 1},
      {STATE::dolldeco, COND::MAKE_DOLL, 4, 5},
  };
  for (const Case& c : cases) {
    Tuto()->Check_Condition(c.condition, c.below - Tuto()->Get_ConditionCount(c.condition), false);
    EXPECT_FALSE(Tuto()->Check_TutoCondition(c.state, false)) << TutorialManager::Name(c.state);
    Tuto()->Check_Condition(c.condition, c.due - c.below, false);
    EXPECT_TRUE(Tuto()->Check_TutoCondition(c.state, false)) << TutorialManager::Name(c.state);
    Tuto()->m_tutorialCanStart[static_cast<int>(c.state)] = false;
    EXPECT_FALSE(Tuto()->Check_TutoCondition(c.state, false)) << "played: " << TutorialManager::Name(c.state);
  }
  EXPECT_FALSE(Tuto()->Check_TutoCondition(STATE::spinning_help, false)) << "only from the spinning screen";
  EXPECT_TRUE(Tuto()->Check_TutoCondition(STATE::buff, false));
  EXPECT_TRUE(Tuto()->Check_TutoCondition(STATE::seatclose, false));
  EXPECT_FALSE(Tuto()->Clear_AllTuto()) << "buff and seatclose always apply";
  EXPECT_FALSE(Tuto()->IsClear("shop"));
  EXPECT_FALSE(Tuto()->IsClear("catch_ool")) << "the table calls it catch";
  Tuto()->m_tutorialCanStart[static_cast<int>(STATE::catch_ool)] = false;
  EXPECT_TRUE(Tuto()->IsClear("catch"));
}

TEST_F(TutorialManagerTest, TheFirstTutorialGrantsOnceAndOpensTheBasicAreas) {
  const int before = Dollar();
  ASSERT_TRUE(Tuto()->Start_Tutorial(STATE::start, false, false));
  EXPECT_TRUE(Tuto()->m_isTuto);
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(Dollar(), before + 10000);
  EXPECT_EQ(Saved("Tuto"), "True");
  EXPECT_EQ(Saved("start_Play"), "True");
  EXPECT_EQ(Saved("start_Take"), "True");
  EXPECT_TRUE(game::AreaManager::instance()->m_isMoveable);

  // Played again after its records were cleared: no second grant.
  Save("Tuto", "");
  Save("start_Play", "");
  Tuto()->m_tutorialCanStart[static_cast<int>(STATE::start)] = true;
  ASSERT_TRUE(Tuto()->Start_Tutorial(STATE::start, false, false));
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(Dollar(), before + 10000);
}

TEST_F(TutorialManagerTest, ASkippedFirstTutorialCountsAsPlayedWithoutItsGrant) {
  const int before = Dollar();
  ASSERT_TRUE(Tuto()->Start_Tutorial(STATE::start, false, false));
  Tuto()->Start_Tutorial();
  Tuto()->Play_Tutorial();
  Tuto()->Skip();
  EXPECT_FALSE(Tuto()->m_isTuto);
  EXPECT_EQ(Dollar(), before);
  EXPECT_EQ(Saved("Tuto"), "True");
  EXPECT_EQ(Saved("start_Play"), "True");
  EXPECT_EQ(Saved("start_Take"), "");
  EXPECT_FALSE(Tuto()->Start_Tutorial(STATE::start, false, false)) << "never again in this save";
}

TEST_F(TutorialManagerTest, StartsAreRefusedInInteriorEditAndReplacedOnlyWhenImmediate) {
  game::InteriorManager::instance()->m_isInteriorMode = true;
  EXPECT_FALSE(Tuto()->Start_Tutorial(STATE::buff, false, false));
  EXPECT_FALSE(Tuto()->m_isTuto);
  game::InteriorManager::instance()->m_isInteriorMode = false;
  ASSERT_TRUE(Tuto()->Start_Tutorial(STATE::seatclose, false, false));
  EXPECT_FALSE(Tuto()->Start_Tutorial(STATE::buff, false, false));
  EXPECT_TRUE(Tuto()->Start_Tutorial(STATE::buff, false, true));
  EXPECT_EQ(Tuto()->State(), STATE::buff);
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(Saved("buff_Play"), "True");
  EXPECT_EQ(Saved("seatclose_Play"), "") << "replaced, not ended";
}

// The roasting tutorial waits for ten harvests and 23 teas served (within one run: the stored count stops
// at 18, and a jump past it writes nothing), plays its steps to the end and opens the roasting room for good.
TEST_F(TutorialManagerTest, RoastingStartsAtItsCountsAndItsEndOpensRoasting) {
  for (STATE earlier : {STATE::plant, STATE::penguin, STATE::dollmake, STATE::catch_ool})
    Tuto()->m_tutorialCanStart[static_cast<int>(earlier)] = false;
  Tuto()->Check_Condition(COND::CLEAR_HARVEST, 10, true);
  Tuto()->Check_Condition(COND::SELL_ANY_TEA, 22, true);
  EXPECT_FALSE(Tuto()->m_isTuto);
  Tuto()->Check_Condition(COND::SELL_ANY_TEA, 1, true);
  ASSERT_TRUE(Tuto()->m_isTuto);
  EXPECT_EQ(Tuto()->State(), STATE::roasting);
  ASSERT_TRUE(PlayThrough());
  EXPECT_EQ(Saved("roasting_Play"), "True");
  EXPECT_TRUE(game::QuestManager::instance()->CanUseHere(game::QuestManager::OPEN::ROASTING));
}

// Each hook acts only while a tutorial runs, in its own state and step window; outside it changes
// nothing (a hook with a result answers false).
TEST_F(TutorialManagerTest, HooksActOnlyInTheirStateAndStepWindow) {
  struct Case {
    STATE state;
    int index;
    bool running;
    bool (TutorialManager::*hook)();
    bool acts;
  };
  const Case cases[] = {
      {STATE::plant, 4, true, &TutorialManager::OnClick_Sign, true},
      {STATE::plant, 5, true, &TutorialManager::OnClick_Sign, false},
      {STATE::plant, 4, false, &TutorialManager::OnClick_Sign, false},
      {STATE::shop, 4, true, &TutorialManager::OnClick_Sign, false},
      {STATE::plant, 9, true, &TutorialManager::OnClick_Sign_Play, false},
      {STATE::plant, 10, true, &TutorialManager::OnClick_Sign_Play, true},
      {STATE::plant, 20, true, &TutorialManager::OnClick_Sign_Play, true},
      {STATE::plant, 21, true, &TutorialManager::OnClick_Sign_Play, false},
      {STATE::plant, 14, true, &TutorialManager::OnClick_Sign_Fast, false},
      {STATE::plant, 21, true, &TutorialManager::OnClick_Sign_Fast, true},
      {STATE::plant, 16, true, &TutorialManager::OnClick_Sign_Fast2, false},
      {STATE::plant, 17, true, &TutorialManager::OnClick_Sign_Fast2, true},
  };
  for (const Case& c : cases) {
    Tuto()->m_isTuto = c.running;
    Tuto()->m_state = c.state;
    Tuto()->m_index = c.index;
    EXPECT_EQ((Tuto()->*c.hook)(), c.acts) << TutorialManager::Name(c.state) << " at " << c.index;
  }
  // The first play's hooks: the quest man turning dirty moves on only below step 11.
  Tuto()->m_isTuto = false;
  ASSERT_TRUE(Tuto()->Start_Tutorial(STATE::start, false, false));
  Tuto()->m_index = 11;
  Tuto()->Get_Dirty();
  EXPECT_EQ(Tuto()->Index(), 11);
  Tuto()->m_index = 7;
  Tuto()->Get_Dirty();
  EXPECT_EQ(Tuto()->Index(), 8);
  // A hook of another state leaves this one alone.
  EXPECT_FALSE(Tuto()->OnClick_Sign());
  Tuto()->OnClick_Care();
  EXPECT_EQ(Tuto()->Index(), 8);
}

}  // namespace
