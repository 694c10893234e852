#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/popup/IPopupArea.h"
#include "game/popup/IPopupDollView.h"
#include "game/popup/IPopupMainScreen.h"
#include "game/popup/IPopupOnline.h"
#include "game/popup/IPopupQuest.h"
#include "game/popup/IPopupSeason.h"
#include "game/popup/IPopupStore.h"
#include "game/popup/IPopupTutorial.h"
#include "game/popup/PopupToast.h"
#include "game/shell/PopupHooks.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using game::PopupManager;

// Stand-ins that record what the popups asked of the features.
struct FakeMainScreen final : game::IPopupMainScreen {
  std::vector<std::string> calls;
  void Set_MainUI(bool money, bool other) override {
    // Writes the two flags as digits, so "main 00" is a call with both false and "main 11" one
    // with both true. The list keeps the order of the calls.
    calls.push_back(std::string("main ") + (money ? "1" : "0") + (other ? "1" : "0"));
  }
  void Show_NoteUI() override { calls.push_back("note"); }
  void Show_AdventureUI() override { calls.push_back("adventure"); }
};

struct FakeTutorial final : game::IPopupTutorial {
  int closed = 0;
  void PopupsClosed() override { ++closed; }
};

struct FakeSeason final : game::IPopupSeason {
  std::string code;
  std::string CurrentSeasonCode() const override { return code; }
  std::string Get_SeasonName() const override { return "season"; }
  void Get_Star_forPopup(int) override {}
};

class PopupHooksTest : public popup_test::PopupFixture {
 protected:
  void TearDown() override {
    // The other tests run with the game's own hooks.
    game::Wire_PopupHooks();
    PopupFixture::TearDown();
  }
  static void Unregister() {
    game::IPopupMainScreen::Set(nullptr);
    game::IPopupTutorial::Set(nullptr);
    game::IPopupOnline::Set(nullptr);
    game::IPopupSeason::Set(nullptr);
    game::IPopupDollView::Set(nullptr);
    game::IPopupQuest::Set(nullptr);
    game::IPopupStore::Set(nullptr);
    game::IPopupArea::Set(nullptr);
  }
  void AddVote(PopupManager* p) {
    p->m_vote = engine::GameObject::Create("Vote", p->gameObject());
    // Starts hidden, so that a visible vote can only come from Display_PopupVote.
    p->m_vote->SetActive(false);
  }
};

TEST_F(PopupHooksTest, ClosingThePopupsBringsTheMainScreenBackAndTellsTheTutorial) {
  FakeMainScreen main;
  FakeTutorial tutorial;
  game::IPopupMainScreen::Set(&main);
  game::IPopupTutorial::Set(&tutorial);
  PopupManager* p = Build();
  p->Display_HowTo("Howto_TeaMake");
  p->OnClick_CloseHowTo();
  // Opening the page hides the main screen and closing it brings it back. The lists are compared
  // whole, so an extra or repeated call fails too.
  EXPECT_EQ(main.calls, (std::vector<std::string>{"main 00", "main 11"}));
  EXPECT_EQ(tutorial.closed, 1);
}

TEST_F(PopupHooksTest, TheVoteAsksTheRegisteredSeason) {
  FakeSeason season;
  game::IPopupSeason::Set(&season);
  PopupManager* p = Build();
  AddVote(p);
  season.code = "SP_2110";
  p->Display_PopupVote();
  // For SP_2110 the manager shows a toast in place of the vote.
  EXPECT_FALSE(Shown(p->m_vote));
  EXPECT_EQ(p->m_popupToast->m_text->text, p->GetOutputContext("toast_0257"));
}

// Popups built without the features (nothing registered) still open and close; every question gets
// a neutral answer.
TEST_F(PopupHooksTest, WithNothingRegisteredPopupsStillOpenAndClose) {
  // The game's hooks were registered before the test began, so they have to be taken out here.
  Unregister();
  PopupManager* p = Build();
  AddVote(p);
  p->Display_PopupVote();
  // With no season registered the code is not SP_2110, so the vote opens in the usual way.
  EXPECT_TRUE(Shown(p->m_vote));
  p->OnClick_RightBox();
  EXPECT_FALSE(Shown(p->m_vote));
  EXPECT_FALSE(Shown(p->m_rightBox));
  EXPECT_TRUE(p->Initiate_SimplePopup_DataSave("simplepopup1", nullptr, nullptr, game::ResourceManager::ATLAS::Icon,
                                               "", 0, ""));
  EXPECT_EQ(Open(), 1u);
  EXPECT_EQ(game::IPopupOnline::Get().Get_Pricing("seasonpass"), "");
  EXPECT_FALSE(game::IPopupQuest::Get().CanUseHere(game::QuestOpen::HARVEST));
  // The neutral store answers with null, so a caller has to be ready for a shop or banner that is
  // not there.
  EXPECT_EQ(game::IPopupStore::Get().Get_InteriorShopData(1), nullptr);
  EXPECT_EQ(game::IPopupStore::Get().Get_BannerPrefab("banner"), nullptr);
}

}  // namespace
