#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/story/CutSceneManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialLayout.h"
#include "tests/game/ManagerTestFixture.h"
#include "tests/game/RecordedCalls.h"

namespace {

using engine::GameObject;

// The opening script as the scene lays it out, under a registry of its own, hidden until a case shows it.
class OpeningTutorialTest : public manager_test::ManagerTestFixture {
 protected:
  OpeningTutorialTest() : ManagerTestFixture("opening") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    game::SaveManager::instance();
    GameObject* registry = GameObject::Create("UIManager");
    tuto_ = game::TutorialLayout::Build(registry);
    registry->AddComponent<game::UIManager>();
  }
  void Show() {
    tuto_->gameObject()->SetActive(true);
    engine_->Frame(1.0f / 60.0f);
  }
  bool Shown(const char* path) const {
    engine::Transform* t = tuto_->transform()->Find(path);
    return t && t->gameObject()->activeInHierarchy();
  }

  game::Tutorial* tuto_ = nullptr;
};

TEST_F(OpeningTutorialTest, TheCatcherRunsAStageOnlyWhileContinuingIsAllowedButEndsPastTheLastOneAnyway) {
  Show();
  ASSERT_EQ(game::UIManager::instance()->UI_TUTO(), tuto_);
  tuto_->OnClick();
  EXPECT_EQ(tuto_->CurrentStage(), 1);
  tuto_->m_canNext_tuto = false;
  tuto_->OnClick();
  EXPECT_EQ(tuto_->CurrentStage(), 1);
  EXPECT_TRUE(recorded::Details("CutSceneManager", "Initiate_CutScene").empty());
  tuto_->CurrentStage(game::Tutorial::kLastStage + 1);
  tuto_->OnClick();
  EXPECT_EQ(recorded::Details("CutSceneManager", "Initiate_CutScene"), std::vector<std::string>{"FirstEncounter"});
  EXPECT_FALSE(Shown("Default"));
  // The reward comes with the cut-scene's end, not before.
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("Tuto"), "");
}

TEST_F(OpeningTutorialTest, TheWorkshopScreenSetsTheStageBackToTheSignBoardWithItsPointerAndButtonOnAtOnce) {
  Show();
  struct Case {
    int stage;
    int expected;
  };
  for (const Case c : {Case{2, 2}, Case{3, 5}, Case{7, 5}, Case{8, 8}}) {
    tuto_->CurrentStage(c.stage);
    tuto_->GoTo_DollCreatePage();
    EXPECT_EQ(tuto_->CurrentStage(), c.expected) << "from stage " << c.stage;
  }
  tuto_->CurrentStage(4);
  tuto_->GoTo_DollCreatePage();
  EXPECT_TRUE(Shown("SignBoard_Tuto/Guide"));
  EXPECT_TRUE(tuto_->m_signBoard_tuto->GetComponent<engine::Button>()->interactable);
  EXPECT_FALSE(tuto_->CanNext());
}

TEST_F(OpeningTutorialTest, CookingIsRefusedUntilTheLeafAndTheWaterStandInTheCupAndOnlyOnce) {
  struct Case {
    const char* what;
    bool shown;
    bool leaf;
    bool water;
    int scriptIndex;
    bool cooks;
  };
  for (const Case c : {Case{"hidden", false, true, true, 0, false}, Case{"no leaf", true, false, true, 0, false},
                       Case{"no water", true, true, false, 0, false}, Case{"after the serve", true, true, true, 23, false},
                       Case{"ready", true, true, true, 1, true}}) {
    tuto_->gameObject()->SetActive(c.shown);
    tuto_->m_isCooking = false;
    tuto_->m_isLeafSelected = c.leaf;
    tuto_->m_isWaterSelected = c.water;
    tuto_->m_currentSciptIndex = c.scriptIndex;
    tuto_->OnClick_Cook();
    EXPECT_EQ(tuto_->IsCooking(), c.cooks) << c.what;
  }
  // Made once: a second press leaves the quest man and the guides as the first one set them.
  tuto_->m_questMan = GameObject::Create("QuestMan");
  tuto_->m_questMan->SetActive(false);
  tuto_->OnClick_Cook();
  EXPECT_FALSE(tuto_->m_questMan->activeSelf());
}

TEST_F(OpeningTutorialTest, TheBookButtonOpensTheBookOnlyAtItsStepAndItsCloseTurnsBackOnlyThen) {
  Show();
  // Before its step the tap is kept from the book and leaves the step its first tap.
  tuto_->CurrentStage(3);
  tuto_->m_canNext_tuto = false;
  EXPECT_TRUE(tuto_->Holds_NoteButton());
  EXPECT_TRUE(tuto_->m_isFirst_Note);
  // A book closed that the script did not open turns nothing back.
  tuto_->TurnBack_Tutorial();
  EXPECT_FALSE(tuto_->CanNext());
  tuto_->CurrentStage(25);
  tuto_->m_canNext_tuto = false;
  tuto_->TurnBack_Tutorial();
  EXPECT_FALSE(tuto_->CanNext());
  EXPECT_TRUE(tuto_->Holds_NoteButton());
  EXPECT_FALSE(tuto_->m_isFirst_Note);
  EXPECT_FALSE(Shown("Default"));
  tuto_->TurnBack_Tutorial();
  EXPECT_TRUE(tuto_->CanNext());
  EXPECT_TRUE(Shown("Default"));
}

TEST_F(OpeningTutorialTest, ClosingPopupsNeverEndsTheScriptBeforeTutoHolds) {
  Show();
  tuto_->Replay_Game();
  EXPECT_FALSE(tuto_->gameObject()->destroyPending());
  tuto_->Skip();
  EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("Tuto"), "True");
  EXPECT_TRUE(tuto_->IsSkipped());
  // A skip plays the cut-scene and gives nothing when it ends: the script only goes.
  game::CutSceneManager::instance()->End_CutScene();
  EXPECT_TRUE(tuto_->gameObject()->destroyPending());
  EXPECT_TRUE(recorded::Details("Tutorial", "Reward").empty());
}

}  // namespace
