/*
 * Checks how a doll is made: when patterns and threads form a set, how much cotton they need, when
 * the make button works, and what making takes from the stock and leaves in the save. The usual
 * path is to stock the items, fill the recipe, call Chcek_DollMake to settle m_canMakeDoll, and
 * then call Click_MakeDoll, which makes the doll, refuses with a toast or asks first. Tests that
 * look up the finished doll read its shelf key before the click, since the doll then occupies that
 * place. Item counts live in the catalogue and dolls in the save manager, so cases in a loop
 * restock and call Init to clear the recipe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollShelf.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollMake.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Hall_BillPopupUI.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "tests/game/DollWorkshopFixture.h"

namespace {

using BODY = game::UI_Doll_AddButton::BODY_TYPE;
using game::ItemManager;
using game::UI_DollMake;

// The catalogue, the doll workshop screen with its making panel, and the workshop area's shelf.
class DollMakeTest : public manager_test::DollWorkshopFixture {
 protected:
  DollMakeTest() : DollWorkshopFixture("dollmake") {}

  // A catalogue row made for a case the shipped table has no species for.
  void AddRow(const std::string& name, const std::string& sub, const std::string& tint, int maxCount = 99) {
    // A name already in the catalogue keeps its row, and the tint and maximum passed here are then
    // ignored.
    if (items->Get_ItemInfo(name)) return;
    auto info = std::make_unique<ItemManager::ItemInfo>();
    info->m_iItemCode = nextCode_++;
    info->m_strVariableName = info->m_strMainSpriteName = name;
    info->m_strCategory = "doll";
    info->m_strSubCategory = sub;
    // Without a tint the optional stays empty, which is a different thing from a tint that does
    // not match.
    if (!tint.empty()) info->m_colTint = std::vector<std::string>{tint};
    // A pattern's note is its cotton need, so a made-up pattern asks for one unit.
    info->m_strNote = "1";
    info->m_iItemMaxCount = maxCount;
    // The dictionary keeps a raw pointer and the list owns the row. The pointer must be taken
    // before the move below, which leaves info empty.
    items->m_itemDict[info->m_iItemCode] = info.get();
    items->m_itemKeyDict[name] = info->m_iItemCode;
    items->m_itemList.push_back(std::move(info));
  }
  // Patterns of a species that has no own ear (or tail), its set item, all in one tint.
  void Species(const std::string& species, const std::string& tint, bool ownEar, bool ownTail, bool setItem) {
    for (const char* part : {"head", "body", "leg", "ear", "tail"}) {
      if ((std::string(part) == "ear" && !ownEar) || (std::string(part) == "tail" && !ownTail)) continue;
      AddRow(std::string("paper_") + part + "_" + species, "paper", tint);
    }
    // The set item is found by its name, Doll_ followed by the species, so leaving this row out
    // gives a species that can form no set.
    if (setItem) AddRow("Doll_" + species, "doll", tint);
  }

  // The recipe of these patterns (head, body, ear, leg, tail), each part in its thread, and the cotton.
  void Recipe(const std::vector<std::string>& patterns, const std::vector<std::string>& threads, const std::string& cotton) {
    // Both arrays follow the order of the arguments, so index 3 is the leg pattern and also the
    // leg's thread. Filling the recipe does not touch the stock.
    const BODY order[5] = {BODY::head, BODY::body, BODY::ear, BODY::leg, BODY::tail};
    const char* words[5] = {"head", "body", "ear", "leg", "tail"};
    for (size_t i = 0; i < 5; ++i) {
      make->Set_DollInfo(order[i], Code(patterns[i]));
      make->Change_Color(words[i], Code(threads[i]));
    }
    // Code 0 means that no cotton is chosen.
    make->Change_Color("cotton", cotton.empty() ? 0 : Code(cotton));
  }
  // Listed as head, body, ear, leg, tail, the order that Recipe expects and that a saved doll's
  // part codes use.
  std::vector<std::string> Of(const std::string& species) {
    return {"paper_head_" + species, "paper_body_" + species, "paper_ear_" + species, "paper_leg_" + species,
            "paper_tail_" + species};
  }
  static std::vector<std::string> Five(const std::string& thread) { return std::vector<std::string>(5, thread); }
  // Own sets a count instead of adding to it, so a thread named for several parts still ends at 5.
  void Stock(const std::vector<std::string>& patterns, const std::vector<std::string>& threads, const std::string& cotton,
             int cottonCount) {
    for (const std::string& p : patterns) Own(p, 1);
    for (const std::string& t : threads) Own(t, 5);
    if (!cotton.empty()) Own(cotton, cottonCount);
  }
  std::vector<std::string> Toasts() { return game::PopupManager::instance()->m_toasts; }

 private:
  // Codes for added rows count up from here; they must not meet a catalogue code, because the
  // dictionary is keyed by code.
  int nextCode_ = 98000;
};

// ---- set judgement ----

TEST_F(DollMakeTest, TheSetJudgementFollowsSpeciesGenericPartsPermanentPatternsAndTints) {
  // Each combination is judged by three routes that must agree: the recipe on the screen, a saved
  // record, and the hall's own judgement. They return the code of the set item, or -1 when the
  // doll is no set.
  Species("14", "AA3355", false, true, true);   // a species listed for the generic ear
  Species("20", "55AA33", false, true, true);   // one that is not
  Species("17", "3355AA", true, false, true);   // listed for the generic tail
  Species("30", "FFD36E", true, true, false);   // no set item in the catalogue
  // The suffix must not hide the species: this head still counts as species 14.
  AddRow("paper_head_14_permanent", "paper", "AA3355", 0);
  AddRow("thread_aa3355", "thread", "aa3355");  // the head's tint in lower case
  AddRow("thread_55aa33", "thread", "55AA33");
  AddRow("thread_3355aa", "thread", "3355AA");
  AddRow("thread_ffd36e", "thread", "FFD36E");
  struct Case {
    const char* what;
    std::vector<std::string> patterns;  // head, body, ear, leg, tail
    // One thread is used for all five parts, so a tint that differs from it anywhere breaks the
    // set.
    std::string thread;
    const char* set;  // nullptr: no set doll
  };
  const Case cases[] = {
      {"species 14 with the generic ear", {"paper_head_14", "paper_body_14", "paper_ear_0", "paper_leg_14", "paper_tail_14"},
       "thread_aa3355", "Doll_14"},
      {"species 20 with the generic ear", {"paper_head_20", "paper_body_20", "paper_ear_0", "paper_leg_20", "paper_tail_20"},
       "thread_55aa33", nullptr},
      {"species 17 with the generic tail", {"paper_head_17", "paper_body_17", "paper_ear_17", "paper_leg_17", "paper_tail_0"},
       "thread_3355aa", "Doll_17"},
      {"a permanent head", {"paper_head_14_permanent", "paper_body_14", "paper_ear_0", "paper_leg_14", "paper_tail_14"},
       "thread_aa3355", "Doll_14"},
      {"a shipped set in its own thread", Of("1"), "thread_1", "Doll_1"},
      {"a shipped set in another thread", Of("1"), "thread_18", nullptr},
      {"a body of another species", {"paper_head_1", "paper_body_2", "paper_ear_1", "paper_leg_1", "paper_tail_1"},
       "thread_1", nullptr},
      {"a species without a set item", Of("30"), "thread_ffd36e", nullptr},
  };
  for (const Case& c : cases) {
    // Clears the recipe of the case before, so that no leftover part or thread enters the
    // judgement.
    make->Init();
    Recipe(c.patterns, Five(c.thread), "Cotton");
    const int want = c.set ? Code(c.set) : -1;
    EXPECT_EQ(make->JudgeSetDoll(), want) << c.what;
    game::SaveManager::SaveDollInfo saved;
    // The lists are emptied before filling so that the codes stand at the positions of their
    // parts, with the head at index 0.
    saved.m_iPartsCodes.clear();
    for (const std::string& p : c.patterns) saved.m_iPartsCodes.push_back(Code(p));
    saved.m_iThreadCodes = std::vector<int>(5, Code(c.thread));
    EXPECT_EQ(UI_DollMake::JudgeSetDoll(saved), want) << c.what << " (saved)";
    EXPECT_EQ(game::Hall_BillPopupUI::JudgeSetDoll(saved), want) << c.what << " (the hall)";
  }
}

TEST_F(DollMakeTest, AnUntintedPatternsThreadBreaksASetAtMakingButNotOnceSaved) {
  Species("40", "C9A0DC", true, true, true);
  Item("paper_tail_40").m_colTint.reset();
  AddRow("thread_c9a0dc", "thread", "C9A0DC");
  std::vector<std::string> threads = Five("thread_c9a0dc");
  // Index 4 is the tail, the part whose pattern has just lost its tint. The other four threads
  // still match, so the two judgements can differ over the tail alone.
  threads[4] = "thread_1";
  Recipe(Of("40"), threads, "Cotton");
  EXPECT_EQ(make->JudgeSetDoll(), -1);
  game::SaveManager::SaveDollInfo saved;
  saved.m_iPartsCodes.clear();
  saved.m_iThreadCodes.clear();
  for (const std::string& p : Of("40")) saved.m_iPartsCodes.push_back(Code(p));
  for (const std::string& t : threads) saved.m_iThreadCodes.push_back(Code(t));
  EXPECT_EQ(UI_DollMake::JudgeSetDoll(saved), Code("Doll_40"));
  // No record to judge; a description without an ear is no set, though a name the catalogue lacks
  // otherwise reads as the species' head.
  EXPECT_EQ(UI_DollMake::JudgeSetDoll(game::SaveManager::SaveDollInfo{}), -1);
  make->Init();
  Recipe(Of("1"), Five("thread_1"), "Cotton");
  // Confirms that the recipe is a set to begin with, so the -1 below can come from the missing ear
  // alone.
  ASSERT_GT(make->JudgeSetDoll(), 0);
  // A copy is changed and passed in, so the recipe on the screen keeps its ear.
  UI_DollMake::DollInfo earless = *make->m_dollInfo;
  earless.m_earCode = 0;
  earless.m_earImageName.clear();
  EXPECT_EQ(make->JudgeSetDoll(earless), -1);
}

// ---- the make button and the cotton text ----

TEST_F(DollMakeTest, TheCottonNeedIsTheSumOfThePatternNotesInRedOnlyWhenAChosenCottonFallsShort) {
  // The cotton text is used from here on, so the panel is opened and the text checked first.
  screen->m_dollMakeUI->SetActive(true);
  ASSERT_TRUE(make->m_cottonCountText);
  Own("Cotton", 3);
  Recipe(Of("1"), Five("thread_1"), "");
  // head 2, body 3, ear 1, leg 2, tail 1
  EXPECT_EQ(make->COTTON_COUNT(), 9);
  EXPECT_EQ(make->m_cottonCountText->text, "x9");
  // Three are held against a need of nine, yet the colour stays normal because no cotton has been
  // chosen.
  EXPECT_EQ(make->m_cottonCountText->color, game::Constant::Convert_HexToColor("CEB6AD"));
  make->Change_Color("cotton", Code("Cotton"));
  EXPECT_EQ(make->m_cottonCountText->text, "x9");
  // Once cotton is chosen, 3 held against 9 needed turns the text red.
  EXPECT_EQ(make->m_cottonCountText->color, game::Constant::g_colRed);
  Own("Cotton", 9);
  // Own changes just the count; this call makes the text compare it with the need again.
  make->Change_CostText();
  EXPECT_EQ(make->m_cottonCountText->color, game::Constant::Convert_HexToColor("CEB6AD"));
}

TEST_F(DollMakeTest, TheMakeButtonIsLiveOnlyForACompleteRecipeWithEnoughCottonAndEachRefusalSaysWhy) {
  Stock(Of("1"), Five("thread_1"), "Cotton", 9);
  struct Case {
    const char* what;
    bool head, thread, cotton;
    int cottonOwned;
    const char* toast;  // nullptr: the button is live
  };
  // A missing pattern has its own message, while a missing thread, missing cotton and too little
  // cotton share the other one. The patterns need 9 cotton, so 8 is the closest failing amount.
  const Case cases[] = {
      {"no head", false, true, true, 9, "toast_0097"},
      {"a thread missing", true, false, true, 9, "toast_0098"},
      {"no cotton", true, true, false, 9, "toast_0098"},
      {"one cotton short", true, true, true, 8, "toast_0098"},
      {"complete", true, true, true, 9, nullptr},
  };
  for (const Case& c : cases) {
    make->Init();
    Own("Cotton", c.cottonOwned);
    Recipe(Of("1"), Five("thread_1"), c.cotton ? "Cotton" : "");
    // The head is removed after Recipe has run, since Recipe would put it back; the leg's thread
    // below is handled the same way.
    if (!c.head) make->m_dollInfo->m_headImageName = UI_DollMake::kNoHead;
    if (!c.thread) make->Change_Color("leg", 0);
    // Settles whether the button is live, so it has to follow the last change to recipe and stock.
    make->Chcek_DollMake();
    EXPECT_EQ(make->m_canMakeDoll, c.toast == nullptr) << c.what;
    // The complete recipe stops here, because a click would really make the doll.
    if (!c.toast) continue;
    const size_t before = Toasts().size();
    make->Click_MakeDoll();
    ASSERT_EQ(Toasts().size(), before + 1) << c.what;
    EXPECT_EQ(Toasts().back(), game::PopupManager::instance()->GetOutputContext(c.toast)) << c.what;
    // A refused click costs nothing, so the five threads are still there.
    EXPECT_EQ(Count("thread_1"), 5) << c.what;
  }
}

// ---- what opening the screen drops ----

TEST_F(DollMakeTest, StockThatLeftWhileClosedLeavesTheRecipeAtTheNextOpening) {
  Stock(Of("1"), {"thread_1", "thread_1", "thread_18", "thread_18", "thread_18"}, "Cotton", 9);
  Recipe(Of("1"), {"thread_1", "thread_1", "thread_18", "thread_18", "thread_18"}, "Cotton");
  EXPECT_EQ(make->Get_CurrentUseItemCount(Code("thread_1")), 2);
  EXPECT_EQ(make->Get_CurrentUseItemCount(Code("thread_18")), 3);
  EXPECT_EQ(make->Get_CurrentUseItemCount(Code("thread_29")), 0);
  // A thread used by three parts needs three in stock.
  Own("thread_18", 2);
  Own("Cotton", 8);
  // Opening the panel is what compares the recipe with the stock.
  screen->m_dollMakeUI->SetActive(true);
  EXPECT_EQ(make->m_dollInfo->m_headThreadCode, Code("thread_1"));
  // With two held for three parts, all three lose the thread, not just the one that falls short;
  // thread_1, with five held for two parts, stays.
  EXPECT_EQ(make->m_dollInfo->m_earThreadCode, 0);
  EXPECT_EQ(make->m_dollInfo->m_tailThreadCode, 0);
  EXPECT_EQ(make->Get_CurrentUseItemCount(Code("thread_18")), 0);
  // The patterns need 9 cotton and 8 are left, so the choice is dropped, while the patterns
  // themselves remain.
  EXPECT_EQ(make->m_cottonCode, 0);
  EXPECT_EQ(make->m_dollInfo->m_headCode, Code("paper_head_1"));
  // A pattern gone resets the whole recipe.
  screen->m_dollMakeUI->SetActive(false);
  Own("paper_leg_1", 0);
  screen->m_dollMakeUI->SetActive(true);
  EXPECT_EQ(make->m_dollInfo->m_headCode, 0);
  EXPECT_TRUE(make->m_dollInfo->m_headImageName.empty());
  // A recipe that was reset holds -1 for a thread, whereas a thread dropped for lack of stock
  // leaves 0.
  EXPECT_EQ(make->m_dollInfo->m_headThreadCode, -1);
}

// ---- making ----

TEST_F(DollMakeTest, MakingTakesEachSharedThreadOncePerPartTheCottonNeedAndOnlyPatternsWithAMaximum) {
  struct Case {
    const char* what;
    int cottonOwned;
    int maxCount;
    int cottonLeft, patternLeft;
  };
  // The patterns need 9 cotton, so 9 held leave 0 and 10 leave 1. A maximum count of 0 marks
  // patterns that making does not use up.
  const Case cases[] = {
      {"cotton exactly the need, patterns used up", 9, 99, 0, 0},
      {"one cotton more, patterns that stay", 10, 0, 1, 1},
  };
  for (const Case& c : cases) {
    for (const std::string& p : Of("1")) Item(p).m_iItemMaxCount = c.maxCount;
    Stock(Of("1"), {"thread_1", "thread_1", "thread_18", "thread_29", "thread_29"}, "Cotton", c.cottonOwned);
    make->Init();
    Recipe(Of("1"), {"thread_1", "thread_1", "thread_18", "thread_29", "thread_29"}, "Cotton");
    make->Chcek_DollMake();
    ASSERT_TRUE(make->m_canMakeDoll) << c.what;
    // Read before the click, because the shelf key names the place that the new doll will take.
    const std::string key = screen->Get_shelfKey();
    make->Click_MakeDoll();
    EXPECT_FALSE(game::DollShelf::IsFree(key)) << c.what;
    // From five of each thread, two parts take thread_1 down to 3, one part takes thread_18 to 4,
    // and two parts take thread_29 to 3.
    EXPECT_EQ(Count("thread_1"), 3) << c.what;
    EXPECT_EQ(Count("thread_18"), 4) << c.what;
    EXPECT_EQ(Count("thread_29"), 3) << c.what;
    EXPECT_EQ(Count("Cotton"), c.cottonLeft) << c.what;
    for (const std::string& p : Of("1")) EXPECT_EQ(Count(p), c.patternLeft) << c.what << " " << p;
    // A made doll leaves an empty recipe.
    EXPECT_EQ(make->m_dollInfo->m_bodyCode, 0) << c.what;
    // The tally of threads in use must empty with the recipe, or the next doll would be charged
    // against threads already spent.
    EXPECT_TRUE(make->m_useThreadDict.empty()) << c.what;
  }
}

TEST_F(DollMakeTest, SpecialMaterialsMakeASpecialDollOrdinaryOnesANormalDollAndAMixAsksFirst) {
  const std::vector<std::string> special = Five("spethread_18");
  std::vector<std::string> mixed = special;
  // Index 0 is the head, so a single ordinary thread among special ones is enough to raise the
  // question.
  mixed[0] = "thread_18";
  struct Case {
    const char* what;
    std::vector<std::string> threads;
    std::string cotton;
    bool asks;
    // 100 for a special doll and -1 for an ordinary one, which has no hit points to lose.
    int hp;
  };
  const Case cases[] = {
      {"all special", special, "Cotton_Special", false, 100},
      {"all ordinary", Five("thread_18"), "Cotton", false, -1},
      {"four special threads and ordinary cotton", special, "Cotton", true, -1},
      {"one ordinary thread", mixed, "Cotton_Special", true, -1},
  };
  game::PopupManager* popups = game::PopupManager::instance();
  for (const Case& c : cases) {
    popups->OnClick_RightBox();
    // A naming popup bars closing until a name is given, so the bar is lifted before the next
    // doll.
    popups->CantTurnOff(false);
    Stock(Of("2"), c.threads, c.cotton, 9);
    make->Init();
    Recipe(Of("2"), c.threads, c.cotton);
    make->Chcek_DollMake();
    const std::string key = screen->Get_shelfKey();
    make->Click_MakeDoll();
    // While the question is open nothing is on the shelf, so the key is still free.
    EXPECT_EQ(game::DollShelf::IsFree(key), c.asks) << c.what;
    if (c.asks) {
      // Asking leaves the recipe in place and not marked special, so the confirm can go on from
      // it.
      EXPECT_FALSE(make->m_dollInfo->m_isSpecial) << c.what;
      EXPECT_EQ(make->m_dollInfo->m_bodyCode, Code("paper_body_2")) << c.what;
      make->MakeDoll();  // the question's confirm
    }
    auto saved = save->Get_SaveDollInfo(key);
    ASSERT_NE(saved, nullptr) << c.what;
    EXPECT_EQ(saved->m_hp, c.hp) << c.what;
    EXPECT_EQ(saved->m_iPartsCodes[0], Code("paper_head_2")) << c.what;
  }
}

TEST_F(DollMakeTest, ADollThatIsNoSetWaitsUnsellableForItsNameAndASetDollIsNamedAndCounted) {
  screen->m_dollMakeUI->SetActive(true);
  game::Area_Doll* workshop = dynamic_cast<game::Area_Doll*>(
      game::AreaManager::instance()->Get_Area(game::AreaManager::Area_Flag::Doll_Create));
  ASSERT_NE(workshop, nullptr);
  game::PopupManager* popups = game::PopupManager::instance();

  // No set: the naming popup cannot be closed, and the doll is not for sale until named.
  Stock(Of("3"), Five("thread_18"), "Cotton", 9);
  // The patterns of species 3 form a set in thread_29, as the second half shows, so thread_18
  // makes this a doll without a set.
  Recipe(Of("3"), Five("thread_18"), "Cotton");
  make->Chcek_DollMake();
  const std::string plain = screen->Get_shelfKey();
  make->Click_MakeDoll();
  EXPECT_TRUE(popups->CantTurnOff());
  // The doll is already on the shelf at this point; what holds back the sale is its missing name.
  EXPECT_FALSE(workshop->Shelf()->CanSell(plain));
  EXPECT_TRUE(save->Get_SaveDollInfo(plain)->m_strDollName.empty());
  game::PopupNotice* notice = popups->m_popupNotice.get();
  ASSERT_NE(notice, nullptr);
  // Counts how often the tutorial was told of exactly this condition.
  auto conditions = [](const std::string& detail) {
    const std::vector<std::string> all = engine::Recorder::Get().Details("TutorialManager", "Check_Condition");
    return std::count(all.begin(), all.end(), detail);
  };
  // The recorder keeps earlier calls too, so the test compares with this count instead of
  // expecting a fixed number.
  const auto made = conditions("5 1 true");
  // The name is entered and checked before the input button is pressed, which saves it, lifts the
  // bar on closing and frees the doll for sale.
  notice->InputName("구름이");
  notice->Can_ConfirmName();
  notice->OnClick_Input();
  // The name reports the made doll to the tutorial; a normal doll is no first special one.
  EXPECT_EQ(conditions("5 1 true"), made + 1);
  EXPECT_EQ(conditions("7 1 true"), 0);
  EXPECT_EQ(save->Get_SaveDollInfo(plain)->m_strDollName, "구름이");
  EXPECT_FALSE(popups->CantTurnOff());
  EXPECT_TRUE(workshop->Shelf()->CanSell(plain));

  // A set: named after the set, one more of the set item, in the book.
  popups->OnClick_RightBox();
  // Making a set doll adds to this count, so the check below is relative to what was there.
  const int setBefore = Count("Doll_3");
  Stock(Of("3"), Five("thread_29"), "Cotton", 9);
  // The same patterns in a different thread now complete the set, so the doll gets its name
  // without asking.
  Recipe(Of("3"), Five("thread_29"), "Cotton");
  make->Chcek_DollMake();
  const std::string set = screen->Get_shelfKey();
  make->Click_MakeDoll();
  EXPECT_EQ(save->Get_SaveDollInfo(set)->m_strDollName, Item("Doll_3").m_strKorName);
  EXPECT_EQ(Count("Doll_3"), setBefore + 1);
  EXPECT_TRUE(save->Book_Contain("Doll", Code("Doll_3")));
  EXPECT_FALSE(popups->CantTurnOff());
  // The popup opens once the doll is on the shelf, so its share button shares this doll.
  ASSERT_NE(notice->m_dollInfo_ForShare, nullptr);
  EXPECT_EQ(notice->m_dollInfo_ForShare->m_strDollName, Item("Doll_3").m_strKorName);
}

TEST_F(DollMakeTest, WithEveryShelfKeyTakenNothingIsMadeOrTaken) {
  // Slots are numbered from 1, so the loop runs up to and including kSlots.
  for (int slot = 1; slot <= game::DollShelf::kSlots; ++slot)
    save->Save_DollInfo(game::DollShelf::Key(1, slot), "", {8106, 8107, 8108, 8109, 8110}, {8005, 8005, 8005, 8005, 8005}, -1, false);
  Stock(Of("1"), Five("thread_1"), "Cotton", 9);
  Recipe(Of("1"), Five("thread_1"), "Cotton");
  // Patterns, threads and the 9 cotton needed are all there, so the refusal below comes from the
  // full shelf and not from the recipe.
  make->Chcek_DollMake();
  make->Click_MakeDoll();
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), game::PopupManager::instance()->GetOutputContext("toast_0166"));
  EXPECT_EQ(Count("thread_1"), 5);
  EXPECT_EQ(Count("Cotton"), 9);
  EXPECT_EQ(Count("paper_head_1"), 1);
  // The recipe stays filled in, unlike after a doll has been made.
  EXPECT_EQ(make->m_dollInfo->m_headCode, Code("paper_head_1"));
}

}  // namespace
