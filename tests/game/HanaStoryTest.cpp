/*
 * Checks the counters that open Hana's ten chapters: which chapter holds which counter, the value
 * each must reach, and how they are saved, restored and spread. Init_HanaData, run through Built,
 * sets the counters from the save data and from the open flags of the other customers, so a test
 * has to save or open those things first. After that Set_HanaData raises one counter at a time,
 * and a chapter whose counters have all reached their values is opened in StoryManager. The
 * managers are shared singletons, so tests that loop over cases close the chapters between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Recorder.h"
#include "game/core/SaveManager.h"
#include "game/story/HanaStory.h"
#include "game/story/StoryManager.h"
#include "tests/game/ManagerTestFixture.h"
#include "tests/game/RecordedCalls.h"

namespace {

using game::HanaStory;
using game::SaveManager;
using game::StoryManager;

std::string Ch(int n) { return HanaStory::Chapter(n); }

class HanaStoryTest : public manager_test::ManagerTestFixture {
 protected:
  HanaStoryTest() : ManagerTestFixture("hanastory") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    // The recorder is shared as well; clearing it keeps calls made before the test out of the
    // Widgets count.
    engine::Recorder::Get().Clear();
  }
  static void Save(const std::string& key, const std::string& value) { SaveManager::instance()->Save_GeneralInfo(key, value); }
  static std::string Saved(const std::string& key) { return SaveManager::instance()->Get_GeneralInfo(key); }
  // The chapter's open flag, added when the tables do not list it (they hold two chapters a customer).
  static void SetOpen(const std::string& customer, const std::string& chapter, bool open = true) {
    *StoryManager::instance()->m_StoryOpen.TryAdd(customer, {}).first->TryAdd(chapter, false).first = open;
  }
  // Every chapter closed again, Hana's included.
  static void CloseAll() {
    // The flags are only set to false and no entry is removed, so the customers and chapters
    // listed by the tables stay known.
    for (auto& [customer, chapters] : StoryManager::instance()->m_StoryOpen) {
      for (auto& [chapter, open] : chapters) open = false;
    }
  }
  // n human customers with that talk chapter open.
  static void OpenTalkChapter(int talkChapter, int customers) {
    // Names start at customer6, so seven customers are customer6 to customer12.
    for (int i = 0; i < customers; ++i) SetOpen("customer" + std::to_string(6 + i), "Chapter" + std::to_string(talkChapter));
  }
  // May be called again within a test. Each call sets the counters afresh and does not add to
  // them: in the start-up test the second build gives 7, not 6 + 7.
  static HanaStory* Built() {
    HanaStory* hana = HanaStory::instance();
    hana->Init_HanaData();
    return hana;
  }
  // Asks StoryManager for the flag really set, whereas CanOpen_Hana judges the counters.
  static bool Open(int n) { return StoryManager::instance()->IsOpen("hana", Ch(n)); }
  // Counts the recorded widget calls for exactly this chapter, so a repeated offer would show up
  // as 2.
  static int Widgets(const std::string& chapter) {
    int count = 0;
    for (const std::string& d : recorded::Details("UI_Main", "Init_StoryWidget")) count += d == chapter ? 1 : 0;
    return count;
  }
  // The present counters all at the value given, saved as the hall saves them.
  static void SavePresents(int value) {
    // Has to run before Built, which is when the saved texts are read.
    for (const char* p : {"presentHana_BraveTea", "presentHana_SupportTea", "presentHana_SincerityTea"}) Save(p, std::to_string(value));
  }
};

TEST_F(HanaStoryTest, EachChapterHoldsItsCountersAndOpensAtItsThresholds) {
  struct Case {
    int chapter;
    std::vector<std::pair<std::string, int>> below;  // one short of opening
    std::string last;                                  // the counter that then opens it
  };
  // Each row stands one step short of opening. Chapter 7, for example, needs chapter8Count at 7
  // and each of the three presents at 1, and here only the last present is missing.
  const std::vector<Case> cases = {
      {1, {{"chapter3Count", 6}}, "chapter3Count"},
      {2, {{"openChapter", 1}, {"diaryCount", 14}}, "diaryCount"},
      {3, {{"chapter4Count", 6}}, "chapter4Count"},
      {6, {{"chapter7Count", 6}}, "chapter7Count"},
      {7, {{"chapter8Count", 7}, {"presentHana_BraveTea", 1}, {"presentHana_SupportTea", 1}, {"presentHana_SincerityTea", 0}},
       "presentHana_SincerityTea"},
      {8, {{"chapter9Count", 7}, {"presentHana_BraveTea", 3}, {"presentHana_SupportTea", 3}, {"presentHana_SincerityTea", 3},
           {"adventureHanaCount", 9}},
       "adventureHanaCount"},
      {9, {{"chapter10Count", 6}, {"presentHana_BraveTea", 10}, {"presentHana_SupportTea", 10},
           {"presentHana_SincerityTea", 10}, {"adventureHanaCount", 30}},
       "chapter10Count"},
      {10, {{"adventureHanaCount", 50}, {"presentHana_BraveTea", 10}, {"presentHana_SupportTea", 10},
            {"presentHana_SincerityTea", 10}, {"harvestHeartCount", 4}},
       "harvestHeartCount"},
  };
  for (const Case& c : cases) {
    HanaStory* hana = Built();
    std::map<std::string, int>& counters = hana->m_hanaStoryInfo[Ch(c.chapter)];
    // Written straight into the map, so nothing is saved or opened on the way. It also overwrites
    // any counter that an earlier case saved and Built has just restored.
    for (const auto& [counter, value] : c.below) {
      // Checked first, because operator[] would quietly add a counter that the chapter does not
      // hold.
      ASSERT_TRUE(counters.count(counter)) << Ch(c.chapter) << " " << counter;
      counters[counter] = value;
    }
    EXPECT_FALSE(hana->CanOpen_Hana(Ch(c.chapter))) << Ch(c.chapter);
    // Adds one to the last counter and opens the chapter in the same call: for chapter 2 the diary
    // goes from 14 to 15.
    hana->Set_HanaData(Ch(c.chapter), c.last);
    EXPECT_TRUE(hana->CanOpen_Hana(Ch(c.chapter))) << Ch(c.chapter);
    EXPECT_TRUE(Open(c.chapter)) << Ch(c.chapter);
    // An open flag outlives the case and would be seen by the next Built.
    CloseAll();
  }
}

TEST_F(HanaStoryTest, ChaptersAndCountersNotHeldAreLeftAlone) {
  HanaStory* hana = Built();
  // The counter exists, but chapter 2 holds it and chapter 1 does not, so the call has no effect.
  hana->Set_HanaData(Ch(1), "diaryCount");
  hana->Set_HanaData("HanaStory_11_title", "chapter3Count");
  hana->Set_HanaData("Chapter3", "chapter3Count");
  EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(1), "diaryCount"), 0);
  EXPECT_EQ(hana->Get_CurrentCount_Hana("HanaStory_11_title", "chapter3Count"), 0);
  EXPECT_FALSE(hana->CanOpen_Hana("HanaStory_11_title"));
  // This "0" was written by Built, and the refused call above has not raised it.
  EXPECT_EQ(Saved("hana_diaryCount"), "0");
  // Still ten chapters, so neither the refused calls nor the lookups have added an entry.
  EXPECT_EQ(hana->m_hanaStoryInfo.size(), 10u);
}

TEST_F(HanaStoryTest, APresentIsSavedAndSpreadToEveryChapterThatHoldsIt) {
  HanaStory* hana = Built();
  // Goes through StoryManager, which hands the call on to HanaStory. Both presents are given to
  // chapter 7, yet chapters 8 to 10 must show 2 as well.
  StoryManager::instance()->Set_HanaData(Ch(7), "presentHana_BraveTea");
  StoryManager::instance()->Set_HanaData(Ch(7), "presentHana_BraveTea");
  EXPECT_EQ(Saved("presentHana_BraveTea"), "2");
  for (int n = 7; n <= 10; ++n) EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(n), "presentHana_BraveTea"), 2) << n;
  // A counter that a chapter does not hold reads as 0.
  EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(6), "presentHana_BraveTea"), 0);
  hana->Set_HanaData(Ch(8), "adventureHanaCount");
  EXPECT_EQ(Saved("adventureHanaCount"), "1");
  for (int n = 8; n <= 10; ++n) EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(n), "adventureHanaCount"), 1) << n;
  hana->Set_HanaData(Ch(10), "harvestHeartCount");
  EXPECT_EQ(Saved("harvestHeartCount"), "1");
  // The talk chapter counters are recounted at each start, never saved.
  hana->Set_HanaData(Ch(1), "chapter3Count");
  EXPECT_EQ(Saved("chapter3Count"), "");
}

TEST_F(HanaStoryTest, StartUpCountsTheHumanCustomersWithEachTalkChapterOpen) {
  struct Case {
    int customers;
    bool opens;
  };
  // Seven is the threshold, so six customers must leave chapter 1 closed.
  for (const Case& c : {Case{6, false}, Case{7, true}}) {
    CloseAll();
    OpenTalkChapter(3, c.customers);
    // Animals never count.
    SetOpen("animal_1", "Chapter3");
    HanaStory* hana = Built();
    EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(1), "chapter3Count"), c.customers);
    EXPECT_EQ(Open(1), c.opens) << c.customers;
    // Chapter 1 opening during start-up also sets this counter of chapter 2 in the same run.
    EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(2), "openChapter"), c.opens ? 1 : 0) << c.customers;
  }
}

TEST_F(HanaStoryTest, StartUpRestoresTheSavedCountersAndReadsABadOneAsZero) {
  SavePresents(3);
  // Not a number, so it reads as 0, while the presents saved next to it keep their 3.
  Save("presentHana_SupportTea", "lots");
  Save("adventureHanaCount", "12");
  Save("harvestHeartCount", "5");
  Save("hana_diaryCount", "15");
  HanaStory* hana = Built();
  for (int n = 7; n <= 10; ++n) {
    EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(n), "presentHana_BraveTea"), 3);
    EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(n), "presentHana_SupportTea"), 0);
  }
  EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(9), "adventureHanaCount"), 12);
  EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(10), "harvestHeartCount"), 5);
  EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(2), "diaryCount"), 15);
  // Without "openChapter" the diary alone does not open chapter 2.
  EXPECT_FALSE(Open(2));
}

TEST_F(HanaStoryTest, TheFirstStartCountsTheFilledDollNotesAndSavesTheNumberEvenWhenZero) {
  HanaStory* hana = Built();
  // A saved "0" is not the same as no text: it records that the notes have been counted.
  EXPECT_EQ(Saved("hana_diaryCount"), "0");

  // An empty text makes the next Built a first start again, so it counts the notes once more.
  Save("hana_diaryCount", "");
  SaveManager* save = SaveManager::instance();
  save->Save_DollInfo("Note_0", "a", {8106, 8107, 8108, 8109, 8110}, {8005, 8005, 8005, 8005, 8005}, 100, false);
  save->Save_DollInfo("Note_3", "b", {8106, 8107, 8108, 8109, 8110}, {8005, 8005, 8005, 8005, 8005}, 100, false);
  // A slot whose first part is 0 is free; slot 15 lies past the first fifteen.
  save->Save_DollInfo("Note_4", "c", {0, 8107, 8108, 8109, 8110}, {8005, 8005, 8005, 8005, 8005}, 100, false);
  save->Save_DollInfo("Note_15", "d", {8106, 8107, 8108, 8109, 8110}, {8005, 8005, 8005, 8005, 8005}, 100, false);
  hana = Built();
  // Only Note_0 and Note_3 qualify: Note_4 is free because of its first part, and Note_15 is out
  // of range.
  EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(2), "diaryCount"), 2);
  EXPECT_EQ(Saved("hana_diaryCount"), "2");
}

TEST_F(HanaStoryTest, ThreePresentsOpenChapterSevenAndItsWidgetComesOnce) {
  // Opened before Built so that chapter8Count starts at 7 and only the three presents are left to
  // decide.
  OpenTalkChapter(8, 7);
  HanaStory* hana = Built();
  EXPECT_FALSE(Open(7));
  StoryManager* stories = StoryManager::instance();
  stories->Set_HanaData(Ch(7), "presentHana_BraveTea");
  stories->Set_HanaData(Ch(7), "presentHana_SupportTea");
  // Two of the three presents are not enough, so there is nothing to display yet.
  EXPECT_FALSE(stories->CanDisplayStory("hana", Ch(7)));
  stories->Set_HanaData(Ch(7), "presentHana_SincerityTea");
  EXPECT_TRUE(Open(7));
  EXPECT_TRUE(stories->CanDisplayStory("hana", Ch(7)));
  // Watched from its widget: never offered again.
  Save("hana_" + Ch(7), "True");
  EXPECT_FALSE(stories->CanDisplayStory("hana", Ch(7)));
  // Offered by hand here, to show that a watched chapter is dropped even when it is named
  // directly.
  HanaStory::Offer_Widgets({Ch(7)});
  EXPECT_EQ(Widgets(Ch(7)), 0);
  EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(8), "presentHana_SincerityTea"), 1);
}

TEST_F(HanaStoryTest, TalkScenesOfHumanCustomersRaiseTheirChapterCounter) {
  HanaStory* hana = Built();
  // Neither animals nor Hana herself count as human customers.
  hana->Count_TalkChapter("animal_2", "Chapter5");
  hana->Count_TalkChapter("hana", "Chapter5");
  EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(4), "chapter5Count"), 0);
  // The capital letter makes no difference. The talk chapter's number is one above that of the
  // Hana chapter it feeds, so Chapter5 raises the counter of chapter 4.
  hana->Count_TalkChapter("Customer9", "Chapter5");
  EXPECT_EQ(hana->Get_CurrentCount_Hana(Ch(4), "chapter5Count"), 1);
  // No Hana chapter counts the first talk chapter, and "Chat3" is not a talk chapter although it
  // ends in a number that is counted.
  hana->Count_TalkChapter("customer9", "Chapter1");
  hana->Count_TalkChapter("customer9", "Chat3");
  int total = 0;
  // The sum over all counters catches a stray increment anywhere; only the one from Customer9 may
  // remain.
  for (const auto& [chapter, counters] : hana->m_hanaStoryInfo) {
    for (const auto& [counter, value] : counters) total += value;
  }
  EXPECT_EQ(total, 1);
}

TEST_F(HanaStoryTest, ARestoredChapterStaysOpenWhenACounterMoves) {
  HanaStory* hana = Built();
  // Opened directly, with the counters far below their values. The present that follows makes the
  // chapter be judged again, and that must not close it.
  SetOpen("hana", Ch(7));
  hana->Set_HanaData(Ch(7), "presentHana_BraveTea");
  EXPECT_TRUE(Open(7));
}

TEST_F(HanaStoryTest, ChaptersPlayTheCutSceneOfTheirFirstTwoParts) {
  struct Case {
    const char* chapter;
    const char* code;
  };
  // The name is cut at the second underscore, so the number may have one digit or two. A name
  // without an underscore is returned whole.
  for (const Case& c : {Case{"HanaStory_3_title", "HanaStory_3"}, Case{"HanaStory_10_title", "HanaStory_10"},
                        Case{"Ending", "Ending"}, Case{"", ""}}) {
    EXPECT_EQ(HanaStory::CutSceneCode(c.chapter), c.code);
  }
}

}  // namespace
