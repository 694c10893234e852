/*
 * Tests the PopupManager as a whole: where its texts come from, which popup a tap on the blocker
 * or the back key closes, and what comes back once the popups are gone. Three kinds of popup are
 * involved: the simple ones on a stack of their own, the manager's own windows, and those that
 * other screens push with a closing callback. Tests change tables and language before Build, then
 * act through taps, back presses and elapsed time. The cloud save line at the end is tested
 * without a manager.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TimeManager.h"
#include "game/popup/PopupNotice.h"
#include "game/popup/PopupTexts.h"
#include "game/popup/PopupToast.h"
#include "game/season/SeasonPassManager.h"
#include "game/widgets/ButtonBackPhase.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::PopupManager;
using Language = game::LanguageManager::Language;

class PopupManagerTest : public popup_test::PopupFixture {
 protected:
  void OpenGetting() {
    popups_->Initiate_GettingPopup("system_0021", "system_0022", game::ItemManager::instance()->Get_ItemInfo("Heart")->m_iItemCode,
                                   game::PopupNotice::POPUP_TYPE::NORMAL);
  }
  // Presses the button itself and does not call OnClick_RightBox, so a button that was turned off
  // really stops the tap.
  void TapBlocker() { popups_->m_rightBox->GetComponent<engine::Button>()->Press(); }
  bool GettingShown() { return Shown(popups_->m_popupNotice->gameObject()); }
};

TEST_F(PopupManagerTest, LooksTextsUpInThePlayersLanguageAndPassesOtherTextsThrough) {
  PutTable("JsonOutput_kor.json", R"({"a": {"Code": "greet", "Context": "안녕", "Kind": "system", "Owner": "tutoman"}})");
  PutTable("JsonOutput_jp.json", R"({"a": {"Code": "greet", "Context": "こんにちは", "Kind": "system", "Owner": ""}})");
  UseLanguage(Language::jp);
  PopupManager* p = Build();
  EXPECT_EQ(p->GetOutputContext("greet"), "こんにちは");
  // A text that is no code comes back as it is, so callers may hand over either a code or a
  // finished text. GetOutputData has no such fallback and returns null.
  EXPECT_EQ(p->GetOutputContext("こんにちは"), "こんにちは");
  EXPECT_EQ(p->GetOutputContext("no_such_code"), "no_such_code");
  EXPECT_EQ(p->GetOutputContext(""), "");
  EXPECT_EQ(p->GetOutputData("no_such_code"), nullptr);
  ASSERT_NE(p->GetOutputData("greet"), nullptr);
  EXPECT_EQ(p->GetOutputData("greet")->m_strKind, "system");
  // A second load finds the table filled and adds nothing.
  p->GetToastPopupDataFromJson(Language::kor);
  EXPECT_EQ(p->m_outputData.size(), 1u);
  // The second load asked for Korean, but the filled table keeps its Japanese row.
  EXPECT_EQ(p->GetOutputContext("greet"), "こんにちは");
}

// A row's texts are made when its code is first asked for, the first row of a code named twice kept;
// a simple popup's texts are looked up in the output table when that popup is first opened.
TEST_F(PopupManagerTest, MakesARowsTextsOnItsFirstLookupKeepingTheFirstOfACodeNamedTwice) {
  PutTable("JsonOutput_kor.json", R"({"a": {"Code": "greet", "Context": "안녕", "Kind": "system"},
                                      "b": {"Code": "greet", "Context": "두 번째"},
                                      "c": {"Code": "bye", "Context": "잘 가", "Owner": "tutoman"}})");
  PutTable("JsonSimplePopupData.json", R"({"hello": {"TitleCode": "greet", "ContentCode": "bye", "RightButtonCode": "ok"}})");
  UseLanguage(Language::kor);
  PopupManager* p = Build();
  // Building the manager makes neither the text rows nor the simple popups; both maps fill on
  // request.
  EXPECT_EQ(p->m_outputData.count("greet"), 0u);
  EXPECT_EQ(p->m_simplePopupDict.count("hello"), 0u);
  EXPECT_EQ(p->GetOutputContext("greet"), "안녕");
  // Asking for greet made that one row and left its neighbour alone.
  EXPECT_EQ(p->m_outputData.count("bye"), 0u);
  ASSERT_TRUE(p->Initiate_SimplePopup("hello", nullptr, nullptr, PopupManager::ATLAS::Icon, "", 0, ""));
  game::PopupSimple* shown = p->Get_CurrentSimplePopup();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->m_textTitle->text, "안녕");
  EXPECT_EQ(shown->m_textItemContent->text, "잘 가");
  ASSERT_NE(p->GetOutputData("bye"), nullptr);
  EXPECT_EQ(p->GetOutputData("bye")->m_strOwner, "tutoman");
  // The same pointer twice shows that the row is kept and not made again on each lookup.
  EXPECT_EQ(p->GetOutputData("bye"), p->GetOutputData("bye"));
  EXPECT_FALSE(p->Initiate_SimplePopup("nope", nullptr, nullptr, PopupManager::ATLAS::Icon, "", 0, ""));
}

TEST_F(PopupManagerTest, AMissingTextTableShowsCodesAndIsReadOnceItTurnsUp) {
  RemoveTable("JsonOutput_kor.json");
  UseLanguage(Language::kor);
  PopupManager* p = Build();
  EXPECT_EQ(p->GetOutputContext("system_0135"), "system_0135");
  PutTable("JsonOutput_kor.json", R"({"a": {"Code": "system_0135", "Context": "확인"}})");
  // The failed read is not remembered: a later lookup tries the file again, so no restart is
  // needed once the table is there.
  EXPECT_EQ(p->GetOutputContext("system_0135"), "확인");
}

TEST_F(PopupManagerTest, TheBlockerTapClosesTheManagersPopupsButNotTheSimpleOnes) {
  PopupManager* p = Build();
  p->Initiate_SimplePopup("simplepopup36", nullptr, nullptr, PopupManager::ATLAS::Icon, "", 0, "");
  OpenGetting();
  ASSERT_TRUE(Shown(p->m_rightBox));
  ASSERT_TRUE(GettingShown());
  // The main screen is hidden by hand, so seeing the money afterwards proves that the tap brought
  // it back.
  main_->Set_MainUI(false, false);
  TapBlocker();
  EXPECT_FALSE(Shown(p->m_rightBox));
  EXPECT_FALSE(GettingShown());
  EXPECT_TRUE(MoneyShown());
  // The simple popup is still on its stack, and that alone keeps IsTurnOff_All false.
  EXPECT_EQ(Open(), 1u);
  EXPECT_FALSE(p->IsTurnOff_All());
}

TEST_F(PopupManagerTest, WhatCannotBeTurnedOffSurvivesTheBlockerAndTheBackKey) {
  PopupManager* p = Build();
  OpenGetting();
  p->m_cantTurnOff = true;
  // Closing popups also resumes game time. Pausing first shows that a refused close leaves the
  // time stopped and the main screen hidden as well.
  game::TimeManager::instance()->Pause();
  main_->Set_MainUI(false, false);
  TapBlocker();
  PressBack();
  EXPECT_TRUE(GettingShown());
  EXPECT_TRUE(Shown(p->m_rightBox));
  EXPECT_FALSE(MoneyShown());
  EXPECT_EQ(game::TimeManager::instance()->DELTA_TIME(), 0.0f);
  p->m_cantTurnOff = false;
  PressBack();
  EXPECT_FALSE(GettingShown());
  EXPECT_TRUE(MoneyShown());
}

TEST_F(PopupManagerTest, TheBackKeyWithNothingOpenResumesGameTime) {
  Build();
  game::TimeManager::instance()->Pause();
  PressBack();
  // DELTA_TIME is read after one more frame, when the resumed clock has had time to move.
  Step();
  EXPECT_GT(game::TimeManager::instance()->DELTA_TIME(), 0.0f);
}

// One press closes one layer, from the top: a simple popup, then the manager's own popups, then a
// popup another screen pushed; the screen's popup counts as open until it goes.
TEST_F(PopupManagerTest, EachBackPressClosesOnlyTheTopmostPopup) {
  PopupManager* p = Build();
  engine::GameObject* card = engine::GameObject::Create("Card", p->gameObject());
  int cardCloses = 0;
  // The card is pushed first and so lies lowest. The manager only calls the callback; hiding the
  // card is the callback's own work.
  p->Push_Popup(card, [&] {
    ++cardCloses;
    card->SetActive(false);
  });
  EXPECT_FALSE(p->IsTurnOff_All());
  OpenGetting();
  p->Initiate_SimplePopup("simplepopup36", nullptr, nullptr, PopupManager::ATLAS::Icon, "", 0, "");

  PressBack();
  EXPECT_EQ(Open(), 0u);
  EXPECT_TRUE(GettingShown());
  EXPECT_TRUE(Shown(card));
  PressBack();
  EXPECT_FALSE(GettingShown());
  EXPECT_TRUE(Shown(card));
  EXPECT_EQ(cardCloses, 0);
  PressBack();
  EXPECT_FALSE(Shown(card));
  EXPECT_EQ(cardCloses, 1);
  EXPECT_TRUE(p->IsTurnOff_All());
  // The stack is empty by now, so a further press must not run the old callback again.
  PressBack();
  EXPECT_EQ(cardCloses, 1);
}

// The back key on a how-to page returns to the how-to-play menu, and the same press does not close
// the menu it opened.
TEST_F(PopupManagerTest, TheBackKeyOnAHowToPageLeavesTheMenuItOpened) {
  PopupManager* p = Build();
  engine::GameObject* page = engine::GameObject::Create("Page", p->gameObject());
  // No popup is pushed here: the button component alone makes the page answer the back key.
  engine::GameObject::Create("Back", page)->AddComponent<game::ButtonBackPhase>()->m_currentObject = page;
  PressBack();
  EXPECT_FALSE(page->activeSelf());
  // The press that hides the page also opens the menu. Were that press handled once more in the
  // same frame, the menu would be gone at once.
  EXPECT_TRUE(Shown(p->m_popupTuto));
  EXPECT_TRUE(Shown(p->m_rightBox));
  PressBack();
  EXPECT_FALSE(Shown(p->m_popupTuto));
}

TEST_F(PopupManagerTest, APushedPopupThatHidItselfIsNoLongerOnTheStack) {
  PopupManager* p = Build();
  engine::GameObject* card = engine::GameObject::Create("Card", p->gameObject());
  int cardCloses = 0;
  p->Push_Popup(card, [&] { ++cardCloses; });
  // The card is hidden without going through its callback. The manager has to notice this and drop
  // the entry, or the next back press would be spent on a popup nobody sees.
  card->SetActive(false);
  EXPECT_TRUE(p->IsTurnOff_All());
  PressBack();
  EXPECT_EQ(cardCloses, 0);
  // Shown again and pushed again, it is the top once more.
  card->SetActive(true);
  p->Push_Popup(card, [&] { ++cardCloses; });
  PressBack();
  // Both callbacks raise the same counter, so 1 also shows that the earlier entry did not run as
  // well.
  EXPECT_EQ(cardCloses, 1);
}

TEST_F(PopupManagerTest, ATurnedOffBlockerTapClosesNothingUntilTurnedOn) {
  PopupManager* p = Build();
  OpenGetting();
  // Only the tap is switched off; the blocker and the popup stay as they are.
  p->TurnOffButton_RightBox();
  TapBlocker();
  EXPECT_TRUE(GettingShown());
  p->TurnOnButton_RightBox();
  TapBlocker();
  EXPECT_FALSE(GettingShown());
}

TEST_F(PopupManagerTest, AFirstTimeHowToPageStaysForTheFirstCloseAndGoesASecondLater) {
  PopupManager* p = Build();
  p->m_howtoImage = engine::GameObject::Create("HowTo", p->gameObject());
  p->m_howtoImage->SetActive(false);
  p->Display_HowTo_first("Howto_TeaMake");
  EXPECT_TRUE(Shown(p->m_howtoImage));
  EXPECT_TRUE(Shown(p->m_popupToast->gameObject()));
  main_->Set_MainUI(false, false);
  // The first close brings the main screen back but leaves the page up.
  p->OnClick_RightBox();
  EXPECT_TRUE(MoneyShown());
  EXPECT_TRUE(Shown(p->m_howtoImage));
  Seconds(0.5f);
  p->OnClick_RightBox();
  EXPECT_TRUE(Shown(p->m_howtoImage));
  // This makes 1.1 seconds since the first close. The close tried at 0.5 must not start the wait
  // over, because 0.6 seconds after it would then be too early.
  Seconds(0.6f);
  p->OnClick_RightBox();
  EXPECT_FALSE(Shown(p->m_howtoImage));
}

TEST_F(PopupManagerTest, SimplePopupEndTakesTheTopThenEverything) {
  PopupManager* p = Build();
  OpenGetting();
  p->Initiate_SimplePopup("simplepopup36", nullptr, nullptr, PopupManager::ATLAS::Icon, "", 0, "");
  p->Initiate_SimplePopup("simplepopup37", nullptr, nullptr, PopupManager::ATLAS::Icon, "", 0, "");
  // While another simple popup remains, only the newest goes: simplepopup37 closes, and
  // simplepopup36 stays with the blocker and the getting popup behind it.
  p->Simple_PopupEnd(nullptr);
  EXPECT_EQ(Open(), 1u);
  EXPECT_EQ(Stack()->m_openPopups[0].code, "simplepopup36");
  EXPECT_TRUE(Shown(p->m_rightBox));
  EXPECT_TRUE(GettingShown());
  // Ending the last simple popup closes the manager's own popups and the blocker too.
  p->Simple_PopupEnd(nullptr);
  EXPECT_EQ(Open(), 0u);
  EXPECT_FALSE(Shown(p->m_rightBox));
  EXPECT_FALSE(GettingShown());
  EXPECT_TRUE(p->IsTurnOff_All());
}

TEST_F(PopupManagerTest, TheVoteOfTheOctoberSeasonIsOnlyAToast) {
  PopupManager* p = Build();
  p->m_vote = engine::GameObject::Create("Vote", p->gameObject());
  p->m_vote->SetActive(false);
  game::SeasonPassManager::instance()->m_currentSeasonCode = "SP_2110";
  p->Display_PopupVote();
  EXPECT_FALSE(Shown(p->m_vote));
  // The blocker must stay down as well, or it would cover the screen with no popup to close.
  EXPECT_FALSE(Shown(p->m_rightBox));
  EXPECT_EQ(p->m_popupToast->m_text->text, p->GetOutputContext("toast_0257"));
  // The next season's code, on the same manager, opens the vote, so the toast depends on the
  // current code at each call.
  game::SeasonPassManager::instance()->m_currentSeasonCode = "SP_2111";
  p->Display_PopupVote();
  EXPECT_TRUE(Shown(p->m_vote));
  EXPECT_TRUE(Shown(p->m_rightBox));
}

TEST_F(PopupManagerTest, TwoFeverBannersASecondApartEndWithTheFirst) {
  PopupManager* p = Build();
  p->m_peverEffect = engine::GameObject::Create("PeverEffect", p->gameObject());
  p->Start_PeverEffect();
  Seconds(1.0f);
  p->Start_PeverEffect();
  // The checks fall 1.45 and 1.55 seconds after the first start. The banner ends at about 1.5,
  // only half a second into the second start, which therefore does not lengthen it.
  Seconds(0.45f);
  EXPECT_TRUE(Shown(p->m_peverEffect));
  Seconds(0.1f);
  EXPECT_FALSE(Shown(p->m_peverEffect));
}

TEST_F(PopupManagerTest, TheGettingMessageColoursTheNameAndDropsThePlaceholder) {
  // What stands between the braces does not matter: {x} is replaced just as {0} would be.
  EXPECT_EQ(game::PopupNotice::MakeContext("{x} is here", "Tea"), "<color=#F98062><b>Tea</b></color> is here");
  EXPECT_EQ(game::PopupNotice::MakeContext("no brace", "Tea"), "no brace");
}

TEST(PopupTextsTest, TheCloudSaveLineShowsGameTimeOnlyToKoreanAndJapanesePlayers) {
  struct Case {
    const char* saved;
    Language language;
    std::optional<std::string> line;
  };
  // The saved time is fourteen digits, from year to second. Korean and Japanese players see it
  // nine hours later, so 15:30 on 1 January becomes 00:30 on the 2nd, and the last second of 2024
  // becomes 08:59:59 in 2025. The other languages here see it unshifted. An empty text or one in
  // another format gives no line at all, which is not the same as an empty line.
  const std::vector<Case> cases = {
      {"20250101153000", Language::kor, "\n(2025.01.02 00:30:00)"},
      {"20250101153000", Language::jp, "\n(2025.01.02 00:30:00)"},
      {"20250101153000", Language::eng, "\n(2025.01.01 15:30:00)"},
      {"20250101153000", Language::cht, "\n(2025.01.01 15:30:00)"},
      {"20241231235959", Language::kor, "\n(2025.01.01 08:59:59)"},
      {"", Language::kor, std::nullopt},
      {"2025-01-01", Language::eng, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::PopupTexts::CloudSaveLine(c.saved, c.language), c.line)
        << c.saved << " in " << game::LanguageManager::Name(c.language);
  }
}

}  // namespace
