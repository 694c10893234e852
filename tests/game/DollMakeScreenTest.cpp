/*
 * Exercises the doll-making screen: the pattern picker, the step control that shows and hides
 * buttons, the thread and cotton slots, and the older thread list. Most tests open the screen
 * first, change the recipe through the making panel, and run a frame where buttons have to follow
 * the change. Two records carry the state between these parts: m_dollInfo is the recipe itself and
 * m_prevDollInfo a preview. Pickers write to them, while slots and lists weigh the recipe's use
 * against the stock to decide what to offer. Hiding and showing a panel are events in their own
 * right, so several tests toggle one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/ItemManager.h"
#include "game/core/QuestOpen.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/Button_Threat.h"
#include "game/doll/DollMakePicker.h"
#include "game/doll/Item_SelectScroll_Paper.h"
#include "game/doll/Item_UI_Thread.h"
#include "game/doll/SelectScroll_Threat.h"
#include "game/widgets/UI_ScrollAddIcon.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollMake.h"
#include "game/doll/UI_Doll_ThreatChoose.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "tests/game/DollWorkshopFixture.h"

namespace {

using BODY = game::UI_Doll_AddButton::BODY_TYPE;
using game::ItemManager;
using game::UI_DollMake;

// The workshop screen with its making panel laid out, opened and started as the player opens it.
class DollMakeScreenTest : public manager_test::DollWorkshopFixture {
 protected:
  DollMakeScreenTest() : DollWorkshopFixture("dollmakescreen") {}
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
  // Shows the screen (which lays it out) and lets its first start and first frame run.
  void Open() {
    screen->m_dollMakeUI->SetActive(true);
    Frame(2);
    // The panel pointer is filled in here, so helpers that use it, such as Slot, need Open to have
    // run.
    panel = make->m_threatChoose->GetComponent<game::UI_Doll_ThreatChoose>();
    ASSERT_NE(panel, nullptr);
  }

  // Stocks one pattern for each part of the species, then puts all five into the recipe. The
  // arrays order and parts run in step, so index 2 is the ear in both.
  void Patterns(const std::string& species) {
    for (const char* part : {"head", "body", "ear", "leg", "tail"}) Own(std::string("paper_") + part + "_" + species, 1);
    const BODY order[5] = {BODY::head, BODY::body, BODY::ear, BODY::leg, BODY::tail};
    const char* parts[5] = {"head", "body", "ear", "leg", "tail"};
    for (size_t i = 0; i < 5; ++i) make->Set_DollInfo(order[i], Code(std::string("paper_") + parts[i] + "_" + species));
  }
  // Finds a slot by the name of its object, such as "ear" or "cotton"; an unknown name records a
  // failure and gives null.
  game::Button_Threat* Slot(const std::string& name) {
    for (game::Button_Threat* slot : panel->Slots()) {
      if (slot->gameObject()->name() == name) return slot;
    }
    ADD_FAILURE() << "no slot " << name;
    return nullptr;
  }
  // True only if the object and all its parents are active, and false for an empty reference. The
  // ear button is checked by its own flag instead, apart from its root.
  bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
  engine::GameObject* EarButton() { return make->m_dollAddIconRoot->transform()->Find("Ear")->gameObject(); }

  game::UI_Doll_ThreatChoose* panel = nullptr;
};

// ---- which part a pattern is for ----

TEST(DollMakePatternPart, TheNameSaysThePartAndANameWithoutAMarkIsABody) {
  struct Case {
    const char* name;
    BODY part;
  };
  const Case cases[] = {{"paper_head_3", BODY::head}, {"paper_body_1", BODY::body}, {"paper_ear_2", BODY::ear},
                        {"paper_leg_0", BODY::leg},   {"paper_tail_9", BODY::tail}, {"paper_special", BODY::body},
                        {"", BODY::body}};
  for (const Case& c : cases) EXPECT_EQ(game::Item_SelectScroll_Paper::Get_Type(c.name), c.part) << c.name;
}

TEST_F(DollMakeScreenTest, APatternCentredInAnotherPartsPickerGoesOnThePartItsNameSays) {
  Open();
  Own("paper_head_1", 1);
  Own("paper_body_1", 1);
  // The body's picker, offered a head pattern: the head takes it, the body stays empty.
  make->m_paperScroll2->m_startCode = 0;
  // A start code of 0 names neither pattern, so the picker centres its first entry, here the head
  // pattern.
  make->m_paperScroll2->Initialize({Code("paper_head_1"), Code("paper_body_1")}, nullptr, ItemManager::SHOP_TYPE::end, "doll",
                                   "paper");
  EXPECT_EQ(make->m_dollInfo->m_headCode, Code("paper_head_1"));
  EXPECT_EQ(make->m_dollInfo->m_bodyCode, 0);
}

TEST_F(DollMakeScreenTest, APickerOpensOnItsGivenItemWithoutPuttingTheFirstIntoTheRecipe) {
  Open();
  Own("paper_body_1", 1);
  Own("paper_body_2", 1);
  // The start code has to be in place before Initialize, which centres an entry at once and writes
  // it into the recipe.
  make->m_paperScroll2->m_startCode = Code("paper_body_2");
  make->m_paperScroll2->Initialize({Code("paper_body_1"), Code("paper_body_2")}, nullptr, ItemManager::SHOP_TYPE::end, "doll",
                                   "paper");
  EXPECT_EQ(make->m_dollInfo->m_bodyCode, Code("paper_body_2"));
  // Further frames must not pull the picker back to its first entry and overwrite the recipe;
  // index 1 is paper_body_2.
  Frame(3);
  EXPECT_EQ(make->m_dollInfo->m_bodyCode, Code("paper_body_2"));
  EXPECT_EQ(make->m_paperScroll2->Get_Index(), 1);
}

// ---- the step control ----

TEST_F(DollMakeScreenTest, TheBodyBringsThePartButtonsAndTheHeadTheEarButton) {
  Open();
  EXPECT_TRUE(Shown(make->m_mainButton));
  EXPECT_FALSE(Shown(make->m_dollAddIconRoot));
  Own("paper_body_1", 1);
  make->Set_DollInfo(BODY::body, Code("paper_body_1"));
  // The buttons follow the recipe when a frame runs, not at the moment the pattern is set.
  Frame();
  EXPECT_FALSE(Shown(make->m_mainButton));
  EXPECT_TRUE(Shown(make->m_dollAddIconRoot));
  // The body alone is not enough for an ear; its button waits for a head.
  EXPECT_FALSE(EarButton()->activeSelf());
  Patterns("1");
  Frame();
  EXPECT_TRUE(EarButton()->activeSelf());
  // The head cleared: the ear's button and picture go, its pattern code stays.
  make->m_dollInfo->m_headImageName.clear();
  Frame();
  EXPECT_FALSE(EarButton()->activeSelf());
  EXPECT_TRUE(make->m_dollInfo->m_earImageName.empty());
  EXPECT_EQ(make->m_dollInfo->m_earCode, Code("paper_ear_1"));
  // The body cleared: the main add button again, no picture left.
  make->m_dollInfo->m_bodyImageName = UI_DollMake::kNoBody;
  Frame();
  EXPECT_TRUE(Shown(make->m_mainButton));
  EXPECT_FALSE(Shown(make->m_dollAddIconRoot));
  // The ear's picture is not in this list because it was already seen to be empty when the head
  // went.
  for (const std::string* image : {&make->m_dollInfo->m_headImageName, &make->m_dollInfo->m_bodyImageName,
                                   &make->m_dollInfo->m_legImageName, &make->m_dollInfo->m_tailImageName})
    EXPECT_TRUE(image->empty());
  EXPECT_TRUE(make->m_prevDollInfo->m_bodyImageName.empty());
}

TEST_F(DollMakeScreenTest, ThePatternPickerClosingOpensTheThreadPanelOnlyWithAllFivePatterns) {
  Open();
  Patterns("1");
  // Only the picture name is cleared and the tail's code stays, so completeness is judged by the
  // pictures.
  make->m_dollInfo->m_tailImageName.clear();
  // The check runs when the picker hides, so it has to be shown first for the hiding to count.
  make->m_paperScroll2->gameObject()->SetActive(true);
  make->m_paperScroll2->gameObject()->SetActive(false);
  EXPECT_FALSE(Shown(make->m_threatChoose));
  // Setting all five patterns again restores the tail's picture, the one thing that was lacking.
  Patterns("1");
  make->m_paperScroll2->gameObject()->SetActive(true);
  make->m_paperScroll2->gameObject()->SetActive(false);
  Frame();
  EXPECT_TRUE(Shown(make->m_threatChoose));
  EXPECT_FALSE(Shown(make->m_dollAddIconRoot));
}

// ---- the recipe slots ----

TEST_F(DollMakeScreenTest, ASlotOffersOnlyWhatTheStockHoldsBeyondTheRecipesUse) {
  Open();
  Patterns("1");
  Own("Cotton", 9);
  // Head and body together use two of this thread, the number the cases below are measured
  // against.
  make->Change_Color("head", Code("thread_18"));
  make->Change_Color("body", Code("thread_18"));
  make->Change_CostText();
  struct Case {
    int held;
    bool offered;
  };
  // With three held, one is left for the ear and the thread is offered; with two held, the recipe
  // already uses both.
  for (const Case c : {Case{3, true}, Case{2, false}}) {
    Own("thread_18", c.held);
    Slot("ear")->OnClick();
    // The click fills this list, so it is read afterwards.
    const std::vector<int>& offer = Slot("ear")->m_categoryItemCodeList;
    const bool listed = std::find(offer.begin(), offer.end(), Code("thread_18")) != offer.end();
    EXPECT_EQ(listed, c.offered) << c.held << " held";
  }
  // The cotton slot offers cotton only.
  Slot("cotton")->OnClick();
  for (int code : Slot("cotton")->m_categoryItemCodeList) EXPECT_EQ(items->Get_ItemInfo(code)->m_strSubCategory, "cotton");
}

TEST_F(DollMakeScreenTest, TheThreadPickerOpensOnTheSlotsThreadElseTheLastChosenElseTheFirst) {
  Open();
  Patterns("1");
  for (const char* thread : {"thread_1", "thread_18", "thread_29"}) Own(thread, 5);
  auto* picker = dynamic_cast<game::DollMakePicker*>(panel->m_scroll2.get());
  // Confirms that the panel's second scroll really is the newer picker; the cases themselves go
  // through the panel's Init_Scroll.
  ASSERT_NE(picker, nullptr);
  const std::vector<int> codes = {Code("thread_1"), Code("thread_18"), Code("thread_29")};
  struct Case {
    const char* what;
    // 0 stands for a slot without a thread, and in prev for no earlier choice.
    int slotThread;
    int prev;
    int expected;
  };
  const Case cases[] = {{"the slot's own", codes[2], codes[1], codes[2]},
                        {"the last chosen", 0, codes[1], codes[1]},
                        {"the first", 0, 0, codes[0]},
                        {"a last chosen that is not offered", 0, Code("Cotton"), codes[0]}};
  for (const Case& c : cases) {
    panel->m_prevItemCode = c.prev;
    panel->Init_Scroll(codes, Slot("leg")->gameObject(), c.slotThread, nullptr);
    EXPECT_EQ(make->m_dollInfo->m_legThreadCode, c.expected) << c.what;
    // Setting the picker up does not count as the player's choice.
    EXPECT_EQ(panel->m_prevItemCode, c.prev) << c.what;
  }
}

// Opening the screen compares the stock with the recipe and empties what is no longer covered. Two
// parts need thread_18 but one is left, so both slots empty; the single thread_29 still covers the
// tail; 8 cotton fall short of the 9 that these patterns need.
TEST_F(DollMakeScreenTest, AThreadUsedUpWhileClosedEmptiesTheSlotsOfEveryPartThatUsedIt) {
  Open();
  Patterns("1");
  Own("thread_18", 2);
  Own("thread_29", 1);
  Own("Cotton", 9);
  for (const char* part : {"head", "body"}) {
    // Change_ButtonState is given just a code and acts on the current button, so the slot has to
    // be made current first.
    panel->CurrentButton(Slot(part)->gameObject());
    make->Change_Color(part, Code("thread_18"));
    panel->Change_ButtonState(Code("thread_18"));
  }
  panel->CurrentButton(Slot("tail")->gameObject());
  make->Change_Color("tail", Code("thread_29"));
  panel->Change_ButtonState(Code("thread_29"));
  panel->CurrentButton(Slot("cotton")->gameObject());
  make->Change_Color("cotton", Code("Cotton"));
  panel->Change_ButtonState(Code("Cotton"));
  make->Change_CostText();
  screen->m_dollMakeUI->SetActive(false);
  Own("thread_18", 1);
  Own("Cotton", 8);
  screen->m_dollMakeUI->SetActive(true);
  // An empty slot reports -1, whereas an empty cotton choice in the recipe is 0.
  EXPECT_EQ(Slot("head")->ITEM_CODE(), -1);
  EXPECT_EQ(Slot("body")->ITEM_CODE(), -1);
  EXPECT_EQ(Slot("tail")->ITEM_CODE(), Code("thread_29"));
  EXPECT_EQ(Slot("cotton")->ITEM_CODE(), -1);
  EXPECT_EQ(make->m_cottonCode, 0);
}

// ---- the first start ----

TEST_F(DollMakeScreenTest, TheGoToRepairButtonShowsOnlyWhenRepairWasOpenAtTheFirstStart) {
  Open();
  game::QuestManager* quests = game::QuestManager::instance();
  for (bool open : {false, true}) {
    quests->m_canOpenSomething[static_cast<size_t>(game::QuestOpen::FIX_DOLL)] = open;
    // The button's state is settled in Start, so it is called again after each change of the quest
    // flag.
    make->Start();
    EXPECT_EQ(make->m_button->activeSelf(), open);
  }
}

}  // namespace

namespace {

// ---- the older thread list ----

TEST(DollThreadListGeometry, TheRowPaddingFollowsTheScreensAspect) {
  struct Case {
    float width, height;
    int padding;
  };
  // The first two sizes share the ratio 9:16 and so the padding 865. 1080 by 2400 has a
  // width-to-height ratio of 0.45 against 0.5625, which is 0.8 times as much, and 0.8 times 865 is
  // 692.
  for (const Case c : {Case{1080, 1920, 865}, Case{1440, 2560, 865}, Case{1080, 2400, 692}})
    EXPECT_EQ(game::SelectScroll_Threat::PaddingFor(c.width, c.height), c.padding) << c.width << "x" << c.height;
}

TEST(DollThreadListGeometry, ItemsAndTheAddItemSpreadFromZeroToOne) {
  // With several entries the position is the index divided by the count less one, so 1 of 5 lies
  // at 1/4 = 0.25. A single entry has no such division and sits at 0.
  EXPECT_EQ(game::SelectScroll_Threat::Positions(1), (std::vector<float>{0.0f}));
  EXPECT_EQ(game::SelectScroll_Threat::Positions(5), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(DollMakeScreenTest, TheOlderListLeavesOutWhatTheRecipeUsesUpAndOnlyPreviewsAnEmptyThread) {
  Open();
  Patterns("1");
  Own("Cotton", 9);
  Own("thread_18", 2);
  Own("thread_29", 3);
  make->Change_Color("head", Code("thread_18"));
  make->Change_Color("body", Code("thread_18"));
  make->Change_CostText();
  auto* list = make->m_threatChoose->GetComponentInChildren<game::SelectScroll_Threat>(true);
  ASSERT_NE(list, nullptr);
  // The current button tells the list which part its centred thread is meant for, here the ear.
  panel->CurrentButton(Slot("ear")->gameObject());
  list->Initialize({Code("thread_18"), Code("thread_29")}, nullptr, Code("thread_29"), false);
  // The held-2-used-2 thread is left out; the add item follows the one left.
  ASSERT_EQ(list->SlotCount(), 2);
  EXPECT_EQ(list->m_itemObjectList[0]->GetComponent<game::Item_UI_Thread>()->ITEM_CODE(), Code("thread_29"));
  // Two entries, the thread and the add item, take the two ends of the range.
  EXPECT_EQ(list->m_pos, (std::vector<float>{0.0f, 1.0f}));
  // A thread with nothing left beyond the recipe's use shows its add icon and is only previewed.
  game::Item_UI_Thread* thread = list->m_itemObjectList[0]->GetComponent<game::Item_UI_Thread>();
  // The entry is given the used-up thread by hand, because the list's own filter would have left
  // it out.
  thread->Initialize(Code("thread_18"), list);
  EXPECT_FALSE(thread->CanSelect());
  list->Func_Center(0);
  // Centring it leaves the recipe's ear thread at its unset -1; just the preview takes the colour.
  EXPECT_EQ(make->m_dollInfo->m_earThreadCode, -1);
  EXPECT_EQ(make->m_prevDollInfo->m_earThreadCode, Code("thread_18"));
  // Three are held and the recipe uses none, so the same centring now reaches both the recipe and
  // the slot.
  thread->Initialize(Code("thread_29"), list);
  list->Func_Center(0);
  EXPECT_EQ(make->m_dollInfo->m_earThreadCode, Code("thread_29"));
  EXPECT_EQ(Slot("ear")->ITEM_CODE(), Code("thread_29"));
}

TEST_F(DollMakeScreenTest, TheOlderListsAllFilterOutsideAMakingScreenShowsOnlyTheAddItem) {
  // This object has no making screen above it, so the list has no recipe to choose threads for,
  // however many are owned.
  engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
  auto* list = game::SelectScroll_Threat::Layout(elsewhere, "ThreadList");
  Own("thread_18", 5);
  list->OnClick_All();
  ASSERT_EQ(list->SlotCount(), 1);
  EXPECT_NE(list->m_itemObjectList[0]->GetComponent<game::UI_ScrollAddIcon>(), nullptr);
}

}  // namespace
