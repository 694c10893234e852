// The tutorial manager: the stored counters and their caps, the unlock rules, the first-time grants given
// once, the skip, and the refusals of a start.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollMake.h"
#include "game/interior/InteriorManager.h"
#include "game/quest/QuestManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialTargets.h"
#include "game/tutorial/Tutorial_Chat.h"
#include "game/tutorial/Tutorial_UI.h"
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
  // What the lesson left on the tray by the time of the skip: its water, and a tea brewed meanwhile.
  ASSERT_EQ(Tray()->TEA_CODE(0), Code("Water_1"));
  OnTray("FreshLeaf_1");
  Tuto()->Skip();
  EXPECT_FALSE(Tuto()->m_isTuto);
  for (int slot = 0; slot < game::Inventory::m_iInventorySize; ++slot)
    EXPECT_TRUE(Tray()->Slot(slot)->IsEmpty()) << "slot " << slot << ": a new game's tray is empty";
  Restart();
  EXPECT_TRUE(Tray()->Slot(0)->IsEmpty()) << "and stays so in the save";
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

// A tutorial table whose doll-making tutorial runs long enough for every workshop hook's window: row 0 the
// title, talk rows up to 21, then the end.
std::string LongWorkshopTable() {
  std::string json = "{";
  for (int i = 0; i <= 22; ++i) {
    const std::string code = std::to_string(i);
    const char* talk = i == 22 ? "fin" : "tutoman";
    const char* note = i == 0 ? "title" : (i == 22 ? "end" : "talk");
    json += std::string(i ? "," : "") + "\"dollmake_" + (i < 10 ? "0" : "") + code + "\":{\"Code\":\"" + code +
            "\",\"Category\":\"dollmake\",\"Talk\":\"" + talk + "\",\"Place\":\"1\",\"Delay\":\"0\",\"Context\":\"인형\",\"Note\":\"" +
            note + "\"}";
  }
  return json + "}";
}

// The doll-making and spinning hooks move their tutorial on only while it runs, in its own state and step
// window; elsewhere the step stays where it was.
TEST_F(TutorialManagerTest, WorkshopHooksActOnlyInTheirStateAndStepWindow) {
  TableOverride("JsonTutorialData_kor.json", LongWorkshopTable());
  Tuto()->m_tutorialCanStart[static_cast<int>(STATE::start)] = false;
  Tuto()->m_tutorialCanStart[static_cast<int>(STATE::plant)] = false;
  Tuto()->Check_Condition(COND::SELL_ANY_TEA, 19, false);
  ASSERT_TRUE(Tuto()->Start_Tutorial(STATE::dollmake, false, false));
  ASSERT_EQ(Tuto()->CurrentData().size(), 23u);

  TutorialManager* t = Tuto();
  struct Case {
    const char* hook;
    std::function<void()> call;
    STATE state;
    int index;
    bool advances;
  };
  const std::function<void()> create = [t] { t->OnClick_DollCreate(); };
  const std::function<void()> paper = [t] { t->Clear_DollPaper(); };
  const std::function<void()> thread = [t] { t->Guide_Thread(); };
  const std::function<void()> slots = [t] { t->Click_Slots(); };
  const std::function<void()> make = [t] { t->OnClick_Create(); };
  const std::function<void()> doll = [t] { t->OnClick_Doll(); };
  const std::function<void()> lock = [t] { t->OnClick_Lock(); };
  const std::function<void()> ool = [t] { t->Select_Ool(); };
  const std::function<void()> spun = [t] { t->Select_Thread(); };
  const std::function<void()> reward = [t] { t->Take_Reward(0); };
  const std::function<void()> both = [t] { t->Select_AllThread(); };
  const std::function<void()> helper = [t] { t->Select_Doll(); };
  const Case cases[] = {
      {"OnClick_DollCreate", create, STATE::dollmake, 6, true},
      {"OnClick_DollCreate", create, STATE::spinning, 6, false},
      {"Clear_DollPaper", paper, STATE::dollmake, 4, false},
      {"Clear_DollPaper", paper, STATE::dollmake, 6, true},
      {"Clear_DollPaper", paper, STATE::dollmake, 8, false},
      // Without a thread panel every slot counts as guided: the last slot's step follows at once.
      {"Guide_Thread", thread, STATE::dollmake, 6, false},
      {"Guide_Thread", thread, STATE::dollmake, 7, true},
      {"Guide_Thread", thread, STATE::dollmake, 11, true},
      {"Guide_Thread", thread, STATE::dollmake, 12, false},
      // A tapped slot leads to the cotton's step only from step 8.
      {"Click_Slots", slots, STATE::dollmake, 7, false},
      {"Click_Slots", slots, STATE::dollmake, 13, true},
      {"Click_Slots", slots, STATE::dollmake, 14, false},
      {"OnClick_Create", make, STATE::dollmake, 11, false},
      {"OnClick_Create", make, STATE::dollmake, 12, true},
      {"OnClick_Create", make, STATE::dollmake, 15, false},
      {"OnClick_Doll", doll, STATE::dollmake, 13, false},
      {"OnClick_Doll", doll, STATE::dollmake, 18, true},
      {"OnClick_Doll", doll, STATE::dollmake, 19, false},
      {"OnClick_Lock", lock, STATE::dollmake, 18, false},
      {"OnClick_Lock", lock, STATE::dollmake, 19, true},
      {"OnClick_Lock", lock, STATE::dollmake, 20, false},
      {"Select_Ool", ool, STATE::spinning, 3, false},
      {"Select_Ool", ool, STATE::spinning, 4, true},
      {"Select_Ool", ool, STATE::spinning, 7, false},
      {"Select_Ool", ool, STATE::dollmake, 5, false},
      {"Select_Thread", spun, STATE::spinning, 4, false},
      {"Select_Thread", spun, STATE::spinning, 7, true},
      {"Select_Thread", spun, STATE::spinning, 8, false},
      {"Take_Reward", reward, STATE::spinning, 4, false},
      {"Take_Reward", reward, STATE::spinning, 8, true},
      {"Take_Reward", reward, STATE::spinning, 9, false},
      {"Take_Reward", reward, STATE::spinning_help, 6, false},
      {"Select_AllThread", both, STATE::spinning_help, 3, false},
      {"Select_AllThread", both, STATE::spinning_help, 6, true},
      {"Select_AllThread", both, STATE::spinning, 5, false},
      {"Select_Doll", helper, STATE::spinning_help, 4, false},
      {"Select_Doll", helper, STATE::spinning_help, 5, true},
      {"Select_Doll", helper, STATE::spinning_help, 9, false},
  };
  for (const Case& c : cases) {
    t->m_state = c.state;
    t->m_index = c.index;
    c.call();
    EXPECT_EQ(t->Index(), c.advances ? c.index + 1 : c.index) << c.hook << " in " << TutorialManager::Name(c.state) << " at " << c.index;
    EXPECT_TRUE(t->m_isTuto) << c.hook;
  }
  // Once the tutorial has ended no hook moves it, whatever step was left.
  t->m_isTuto = false;
  t->m_state = STATE::dollmake;
  for (int index : {6, 12, 19}) {
    t->m_index = index;
    create();
    make();
    lock();
    EXPECT_EQ(t->Index(), index);
  }
}

// A player making the tutorial's doll: the guide moves along the five thread slots as each gets its
// thread, then to the cotton, then to the make button, and making the doll moves the tutorial on.
TEST_F(TutorialManagerTest, TheThreadGuideWalksTheRecipeSlotsToTheMakeButton) {
  TableOverride("JsonTutorialData_kor.json", LongWorkshopTable());
  engine::GameObject* registry = game::UIManager::instance()->gameObject();
  game::UI_Doll* workshop = engine::GameObject::Create("UI_Doll", registry)->AddComponent<game::UI_Doll>();
  game::UIManager::instance()->Awake();
  ASSERT_NE(game::UIManager::instance()->UI_DOLL(), nullptr);
  game::Tutorial_UI* overlay = game::Tutorial_UI::Layout(registry);
  Tuto()->Set_Overlay(overlay);
  // The scene has started before any tutorial does.
  Frames(1);

  Tuto()->m_tutorialCanStart[static_cast<int>(STATE::start)] = false;
  Tuto()->m_tutorialCanStart[static_cast<int>(STATE::plant)] = false;
  Tuto()->Check_Condition(COND::SELL_ANY_TEA, 19, false);
  ASSERT_TRUE(Tuto()->Start_Tutorial(STATE::dollmake, false, false));
  Tuto()->Start_Tutorial();
  ASSERT_EQ(Tuto()->Index(), 2);
  // Step 5 waits for the create button; the button opens the making window, whatever tutorials shut.
  Tuto()->m_index = 5;
  Tuto()->Play_Tutorial();
  ASSERT_EQ(Tuto()->Index(), 6);
  workshop->OnClick_DollCreate();
  EXPECT_TRUE(workshop->m_dollMakeUI->activeSelf());
  EXPECT_EQ(Tuto()->Index(), 7);
  Frames(2);
  // The five patterns are chosen: the thread panel is up.
  engine::GameObject* panel = workshop->m_dollMakeUI->GetComponent<game::UI_DollMake>()->m_threatChoose.get();
  panel->SetActive(true);
  const auto& slots = panel->transform()->Find("RecipeSlots")->children();
  ASSERT_EQ(slots.size(), 6u);
  // What a player following the guide taps: the slot the newest pointer rings.
  auto pointsAt = [&](size_t slot) {
    const std::optional<engine::Vector3> at = overlay->GuideTarget();
    const std::optional<engine::Vector3> want = game::TutorialTargets::ScreenPoint(slots[slot]->gameObject());
    return at && want && at->x == want->x && at->y == want->y;
  };
  // Step 10 gives the thread and points at the first slot.
  Tuto()->m_index = 10;
  Tuto()->Play_Tutorial();
  ASSERT_EQ(Tuto()->Index(), 11);
  EXPECT_TRUE(overlay->Is_Shown(3, 4));
  EXPECT_TRUE(overlay->Is_Shown(3, 5));
  EXPECT_TRUE(pointsAt(0));
  constexpr int kGroup = 3;
  for (int slot = 0; slot < 5; ++slot) {
    Tuto()->Click_Slots();
    EXPECT_FALSE(overlay->Is_Shown(kGroup, slot + 5)) << "the tap clears the guide of slot " << slot;
    Tuto()->Guide_Thread();
    // Slots 1 to 4 get their own pointer; the last thread's choice moves on to the cotton (object 10).
    EXPECT_TRUE(overlay->Is_Shown(kGroup, slot + 6)) << "after slot " << slot;
    EXPECT_TRUE(pointsAt(static_cast<size_t>(slot) + 1)) << "after slot " << slot;
    EXPECT_EQ(Tuto()->Index(), slot < 4 ? 11 : 12) << "after slot " << slot;
  }
  Tuto()->Click_Slots();
  EXPECT_TRUE(overlay->Is_Shown(kGroup, 11)) << "the make button";
  EXPECT_EQ(Tuto()->Index(), 13);
  // Choosing the cotton is outside the thread window.
  Tuto()->Guide_Thread();
  EXPECT_EQ(Tuto()->Index(), 13);
  Tuto()->OnClick_Create();
  EXPECT_EQ(Tuto()->Index(), 14);
  EXPECT_FALSE(overlay->Is_Shown(kGroup, 11));
}

// The tutorials that advance by the continue button alone: each, reached from what makes it due, shows
// the continue button at every step and a line at every step it shows, and ends played; the tables of
// both languages hold a row for every step the scripts act on, and the same steps.
TEST_F(TutorialManagerTest, TheContinueTutorialsNeverWaitForAnythingAndEndPlayed) {
  struct Case {
    STATE state;
    std::function<void()> due;
  };
  auto count = [](COND c, int n) { return [c, n] { Tuto()->Check_Condition(c, n, false); }; };
  const Case cases[] = {
      {STATE::penguin, count(COND::SELL_ANY_TEA, 15)},   {STATE::buff, [] {}},
      {STATE::roasting, [count] { count(COND::CLEAR_HARVEST, 10)(); count(COND::SELL_ANY_TEA, 23)(); }},
      {STATE::catch_ool, [count] { count(COND::MAKE_DOLL, 3)(); count(COND::SELL_ANY_TEA, 10)(); }},
      {STATE::adventure, count(COND::MAKE_FIRST_DREAM, 1)}, {STATE::dollrepair, count(COND::MAKE_FIRST_REPAIR, 1)},
      {STATE::dolldeco, count(COND::MAKE_DOLL, 5)},      {STATE::seatclose, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TutorialManager::Name(c.state));
    // A player who has had every other tutorial, with no counter yet.
    Save("Tuto", "True");
    for (int s = 0; s < TutorialManager::kStateCount; ++s)
      Save(TutorialManager::Name(static_cast<STATE>(s)) + "_Play", static_cast<STATE>(s) == c.state ? "" : "True");
    for (int n = 0; n < TutorialManager::kConditionCount; ++n) Save("forTuto_" + TutorialManager::Name(static_cast<COND>(n)), "");
    Restart();
    game::Tutorial_UI* overlay = game::Tutorial_UI::Layout(game::UIManager::instance()->gameObject());
    Tuto()->Set_Overlay(overlay);
    Frames(1);
    c.due();
    ASSERT_TRUE(Tuto()->Start_Tutorial(c.state, false, false));
    Tuto()->Start_Tutorial();
    int steps = 0;
    while (Tuto()->m_isTuto && steps < 40) {
      EXPECT_TRUE(overlay->m_button->activeSelf()) << "step " << Tuto()->Index() - 1 << " hides the continue button";
      bool said = false;
      for (const auto& chat : overlay->m_chat) said = said || (chat->gameObject()->activeSelf() && !chat->m_text->text.empty());
      said = said || !overlay->m_chatBoxList.empty();
      EXPECT_TRUE(said) << "step " << Tuto()->Index() - 1 << " says nothing";
      Tuto()->Play_Tutorial();
      ++steps;
    }
    EXPECT_FALSE(Tuto()->m_isTuto);
    EXPECT_EQ(Saved(TutorialManager::Name(c.state) + "_Play"), "True");
  }
}

}  // namespace
