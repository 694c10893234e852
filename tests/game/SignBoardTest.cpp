// The sign board: what each mode sets, the saved mode on a start, the tap cycle, the faster item
// and the ad boost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/doll/SignBoard.h"
#include "game/doll/SignBoard_BuyIcon.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/online/MoPubManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/ServingFixture.h"

namespace {

using game::SignBoard;
using Mode = SignBoard::Mode;
using Flag = game::AreaManager::Area_Flag;

// The sign-board tutorial's hooks the board called, by name, oldest first.
std::vector<std::string> SignHooks() {
  std::vector<std::string> out;
  for (const auto& call : engine::Recorder::Get().Calls("TutorialManager")) {
    if (call.call.rfind("OnClick_Sign", 0) == 0 || call.call == "After_Sign") out.push_back(call.call);
  }
  return out;
}

bool SameColor(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class SignBoardTest : public ServingFixture {
 protected:
  void SetUp() override {
    ServingFixture::SetUp();
    engine::Recorder::Get().Clear();
  }
  // The first hall (held still: no seats to fill) and the board, started on what the save holds.
  void Build(const std::string& saved = "") {
    if (!saved.empty()) game::SaveManager::instance()->Save_GeneralInfo("SignBoard", saved);
    game::AreaManager* areas = game::AreaManager::instance();
    engine::GameObject* hallGo = engine::GameObject::Create("Hall_First", areas->gameObject());
    hallGo->SetActive(false);
    area_ = hallGo->AddComponent<game::Area_Hall>();
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(Flag::Hall_First))] = area_;
    board_ = engine::GameObject::Create("SignBoard")->AddComponent<SignBoard>();
    Frames(1);
  }
  void GiveFaster(int count = 1) { ASSERT_TRUE(game::ItemManager::instance()->Add_Item(Info("item_faster"), count)); }
  std::string Saved() const { return game::SaveManager::instance()->Get_GeneralInfo("SignBoard"); }
  static std::string LastToast() {
    const auto& t = game::PopupManager::instance()->m_toasts;
    return t.empty() ? "" : t.back();
  }
  static std::string Text(const std::string& code) { return game::PopupManager::instance()->GetOutputContext(code); }
  bool GaugeShown() const { return hallScreen_->m_peverGauge && hallScreen_->m_peverGauge->activeSelf(); }
  game::SignBoard_BuyIcon* BuyIcon() const { return board_->m_buyIcon->GetComponent<game::SignBoard_BuyIcon>(); }
  static bool PopupOpen(const std::string& code) {
    for (const auto& open : game::PopupManager::instance()->Controller()->m_openPopups) {
      if (open.code == code) return true;
    }
    return false;
  }
  static bool Logged(const std::string& line) {
    for (const std::string& l : engine::Log::Recent()) {
      if (l.find(line) != std::string::npos) return true;
    }
    return false;
  }
  void TapBoard() {
    board_->m_isClick = true;
    board_->Tap();
  }

  game::Area_Hall* area_ = nullptr;
  SignBoard* board_ = nullptr;
};

// ---- what each mode sets ----

struct ModeCase {
  const char* name;
  // A plain function, not a member pointer: GCC 12's vptr check misreads calls through those.
  void (*apply)(SignBoard*);
  bool faster;  // owns "item_faster"
  Mode mode;
  bool open;
  float factor;
  const char* saved;
  const char* label;  // an output code
  engine::Color board;
  bool buyIcon;
  bool gauge;
};

TEST_F(SignBoardTest, EachModeSetsTheHallTheSaveAndTheLook) {
  using C = game::Constant;
  const ModeCase cases[] = {
      {"slow", [](SignBoard* b) { b->Play(); }, false, Mode::SLOW, true, 0.6f, "SLOW", "system_0576", C::g_colGreen, false, false},
      {"open", [](SignBoard* b) { b->Fast(); }, false, Mode::PLAY, true, 1.0f, "OPEN", "system_0577", C::g_colMain, false, true},
      {"x2 item", [](SignBoard* b) { b->FastX2(); }, true, Mode::FAST, true, 2.0f, "FAST X2", "system_0578", C::g_colYellow, false, true},
      {"x2 none", [](SignBoard* b) { b->FastX2(); }, false, Mode::FAST, false, 0.0f, "CLOSE", "system_0578", C::g_colGrey, true, false},
      {"close", [](SignBoard* b) { b->Stop(); }, false, Mode::STOP, false, 0.0f, "CLOSE", "signboard_closed", C::g_colGrey, false, false},
  };
  Build();
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    game::ItemManager::ItemInfo* faster = Info("item_faster");
    ASSERT_NE(faster, nullptr);
    faster->m_iItemCount = c.faster ? 1 : 0;
    // Start each case from the other side of the hall flag, so a mode that forgot it shows.
    area_->m_isHallOpen = !c.open;
    c.apply(board_);
    EXPECT_EQ(board_->m_mode, c.mode);
    EXPECT_EQ(area_->HALL_OPEN(), c.open);
    EXPECT_FLOAT_EQ(area_->m_initTime_signBoard, c.factor);
    EXPECT_EQ(Saved(), c.saved);
    EXPECT_EQ(board_->m_text->text, Text(c.label));
    EXPECT_TRUE(SameColor(board_->m_board->color, c.board));
    EXPECT_EQ(board_->m_buyIcon->activeSelf(), c.buyIcon);
    EXPECT_FALSE(board_->m_timeText->gameObject()->activeSelf());
    EXPECT_EQ(GaugeShown(), c.gauge);
  }
  // The item is only shown, never used up.
  EXPECT_EQ(Info("item_faster")->m_iItemCount, 0);
}

TEST_F(SignBoardTest, AHallClosedForAWhileGetsBackWhatTheSignSaysWithoutAToast) {
  Build();
  struct Case {
    void (*apply)(SignBoard*);
    bool open;
  };
  const Case cases[] = {{[](SignBoard* b) { b->Play(); }, true}, {[](SignBoard* b) { b->Fast(); }, true},
                        {[](SignBoard* b) { b->Stop(); }, false}, {[](SignBoard* b) { b->FastX2(); }, false}};
  for (const Case& c : cases) {
    c.apply(board_);
    // Something (the wheel, a cut-scene) closed the hall meanwhile, or opened it.
    area_->m_isHallOpen = !c.open;
    const size_t toasts = game::PopupManager::instance()->m_toasts.size();
    SignBoard::Give_Hall_Back();
    EXPECT_EQ(area_->HALL_OPEN(), c.open) << Saved();
    EXPECT_EQ(SignBoard::Opens_Hall(), c.open) << Saved();
    EXPECT_EQ(game::PopupManager::instance()->m_toasts.size(), toasts);
  }
}

TEST_F(SignBoardTest, TheLitButtonFollowsTheMode) {
  using C = game::Constant;
  Build();
  board_->Stop();
  EXPECT_TRUE(SameColor(board_->m_stopButton->color, C::g_colRealWhite));
  EXPECT_TRUE(SameColor(board_->m_playButton->color, C::g_colGrey));
  board_->FastX2();
  EXPECT_TRUE(SameColor(board_->m_fastButton->color, C::g_colRealWhite));
  EXPECT_TRUE(SameColor(board_->m_stopButton->color, C::g_colGrey));
  board_->Play();
  EXPECT_TRUE(SameColor(board_->m_playButton->color, C::g_colRealWhite));
  EXPECT_TRUE(SameColor(board_->m_fastButton->color, C::g_colGrey));
}

// ---- restoring on a start ----

struct RestoreCase {
  const char* saved;
  bool faster;
  Mode mode;
  bool open;
  float factor;
  const char* savedAfter;
  const char* lastToast;
};

TEST_F(SignBoardTest, TheSavedModeComesBackOnAStart) {
  const RestoreCase cases[] = {
      {"", false, Mode::SLOW, true, 0.6f, "SLOW", "toast_0178"},
      {"SLOW", false, Mode::SLOW, true, 0.6f, "SLOW", "toast_0178"},
      {"rubbish", false, Mode::SLOW, true, 0.6f, "SLOW", "toast_0178"},
      {"OPEN", false, Mode::PLAY, true, 1.0f, "OPEN", "toast_0178"},
      {"CLOSE", false, Mode::STOP, false, 0.0f, "CLOSE", "toast_0176"},
      // The ad boost is not saved: without the item a fast sign comes back closed.
      {"FAST X2", false, Mode::FAST, false, 0.0f, "CLOSE", "toast_0199"},
      {"FAST X2", true, Mode::FAST, true, 2.0f, "FAST X2", "toast_0177"},
      {"FAST", true, Mode::FAST, true, 2.0f, "FAST X2", "toast_0177"},
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(std::string("saved \"") + c.saved + "\"");
    Restart();
    game::SaveManager::instance()->Save_GeneralInfo("SignBoard", c.saved);
    Info("item_faster")->m_iItemCount = c.faster ? 1 : 0;
    Build();
    EXPECT_EQ(board_->m_mode, c.mode);
    EXPECT_EQ(area_->HALL_OPEN(), c.open);
    EXPECT_FLOAT_EQ(area_->m_initTime_signBoard, c.factor);
    EXPECT_EQ(Saved(), c.savedAfter);
    EXPECT_EQ(LastToast(), Text(c.lastToast));
  }
}

// ---- the tap cycle ----

TEST_F(SignBoardTest, TapsGoSlowOpenFastCloseAndRoundAgain) {
  Build();
  GiveFaster();
  struct Step {
    Mode mode;
    const char* saved;
    float factor;
    const char* hook;
    const char* lastToast;  // nullptr: the tap adds none
  };
  const Step steps[] = {
      {Mode::PLAY, "OPEN", 1.0f, "OnClick_Sign_Fast", nullptr},
      {Mode::FAST, "FAST X2", 2.0f, "OnClick_Sign_Fast2", "system_0168"},
      {Mode::STOP, "CLOSE", 0.0f, "OnClick_Sign", "toast_0176"},
      {Mode::SLOW, "SLOW", 0.6f, "OnClick_Sign_Play", "toast_0194"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.saved);
    const size_t toasts = game::PopupManager::instance()->m_toasts.size();
    TapBoard();
    EXPECT_EQ(board_->m_mode, s.mode);
    EXPECT_EQ(Saved(), s.saved);
    EXPECT_FLOAT_EQ(area_->m_initTime_signBoard, s.factor);
    const std::vector<std::string> hooks = SignHooks();
    ASSERT_FALSE(hooks.empty());
    EXPECT_EQ(hooks.back(), s.hook);
    if (s.lastToast) {
      EXPECT_EQ(LastToast(), Text(s.lastToast));
    } else {
      EXPECT_EQ(game::PopupManager::instance()->m_toasts.size(), toasts);
    }
  }
}

TEST_F(SignBoardTest, WithoutTheItemTheFastTapClosesTheHallAndChecksTheFirstQuest) {
  Build("OPEN");
  TapBoard();
  EXPECT_EQ(board_->m_mode, Mode::FAST);
  EXPECT_FALSE(area_->HALL_OPEN());
  EXPECT_EQ(Saved(), "CLOSE");
  EXPECT_TRUE(board_->m_buyIcon->activeSelf());
  EXPECT_FALSE(board_->m_isFirst);
  // The closed sign's own toast stays; no promise of twice the customers.
  EXPECT_EQ(LastToast(), Text("toast_0199"));
  // The cycle goes on from there.
  TapBoard();
  EXPECT_EQ(board_->m_mode, Mode::STOP);
  TapBoard();
  EXPECT_EQ(board_->m_mode, Mode::SLOW);
  EXPECT_TRUE(area_->HALL_OPEN());
}

TEST_F(SignBoardTest, ADragOrTheTutorialsSignStepSwallowsTheTap) {
  Build();
  // Lifted without a press on the board (the press turned into a swipe).
  board_->m_isClick = false;
  board_->Tap();
  EXPECT_EQ(board_->m_mode, Mode::SLOW);

  // The garden tutorial at its sign-board step.
  game::TutorialManager* tutorial = game::TutorialManager::instance();
  tutorial->m_isTuto = true;
  tutorial->m_state = game::TutorialManager::STATE::plant;
  tutorial->m_index = 3;
  board_->FastX2();
  TapBoard();  // to CLOSE: the tutorial takes over for 0.6 s
  ASSERT_EQ(board_->m_mode, Mode::STOP);
  EXPECT_TRUE(board_->m_isTutorial);
  TapBoard();
  EXPECT_EQ(board_->m_mode, Mode::STOP);
  Seconds(0.7f);
  EXPECT_FALSE(board_->m_isTutorial);
  EXPECT_EQ(SignHooks().back(), "After_Sign");
  // Past the sign-board step the board's tap is its own again.
  tutorial->m_index = 5;
  TapBoard();
  EXPECT_EQ(board_->m_mode, Mode::SLOW);
  board_->FastX2();
  TapBoard();
  EXPECT_EQ(board_->m_mode, Mode::STOP);
  EXPECT_FALSE(board_->m_isTutorial);
  tutorial->m_isTuto = false;
}

TEST_F(SignBoardTest, SetModeOnlySwitchesBetweenOpenAndClose) {
  Build();
  board_->SetMode(Mode::SLOW);
  EXPECT_EQ(board_->m_mode, Mode::SLOW);
  board_->Stop();
  board_->SetMode(Mode::STOP);
  EXPECT_EQ(board_->m_mode, Mode::PLAY);
  EXPECT_EQ(LastToast(), Text("toast_0178"));
  board_->SetMode(Mode::PLAY);
  EXPECT_EQ(board_->m_mode, Mode::STOP);
  EXPECT_EQ(LastToast(), Text("toast_0176"));
}

TEST_F(SignBoardTest, SetReAppliesTheCurrentMode) {
  Build();
  board_->Fast();
  area_->m_isHallOpen = false;
  area_->Set_HallTime(0.0f);
  board_->Set_Re();
  EXPECT_TRUE(area_->HALL_OPEN());
  EXPECT_FLOAT_EQ(area_->m_initTime_signBoard, 1.0f);
}

// ---- the faster item and the ad boost ----

TEST_F(SignBoardTest, BuyingTheFasterItemCostsAHundredHeart) {
  Build();
  game::ItemManager* items = game::ItemManager::instance();
  items->Heart(99);
  BuyIcon()->Buy();
  EXPECT_EQ(items->Heart(), 99);
  EXPECT_EQ(Info("item_faster")->m_iItemCount, 0);
  EXPECT_EQ(LastToast(), Text("toast_0002"));

  items->Heart(150);
  BuyIcon()->Buy();
  EXPECT_EQ(items->Heart(), 50);
  EXPECT_EQ(Info("item_faster")->m_iItemCount, 1);
  // The board is not re-applied; the next pass through FAST X2 finds the item.
  board_->Fast();
  TapBoard();
  EXPECT_EQ(board_->m_mode, Mode::FAST);
  EXPECT_TRUE(area_->HALL_OPEN());
  EXPECT_FLOAT_EQ(area_->m_initTime_signBoard, 2.0f);
}

TEST_F(SignBoardTest, TheAdBoostRunsThreeHundredSecondsThenOpensTheBoard) {
  Build("FAST X2");  // closed: no item
  ASSERT_FALSE(area_->HALL_OPEN());
  BuyIcon()->Show_AD();
  Frames(3);  // the reward comes two frames after the ad service reports it
  EXPECT_TRUE(board_->m_isFast_AD);
  EXPECT_EQ(board_->m_mode, Mode::FAST);
  EXPECT_TRUE(area_->HALL_OPEN());
  EXPECT_FLOAT_EQ(area_->m_initTime_signBoard, 2.0f);
  EXPECT_EQ(Saved(), "FAST X2");
  EXPECT_TRUE(board_->m_buyIcon->activeSelf());
  EXPECT_TRUE(board_->m_timeText->gameObject()->activeSelf());
  Frames(1);  // seconds round up: just under 300 s show five minutes
  EXPECT_EQ(board_->m_timeText->text, "05 : 00");

  // Closing during the boost does not end it; a game pause does not stop its clock.
  TapBoard();
  ASSERT_EQ(board_->m_mode, Mode::STOP);
  game::TimeManager::instance()->Pause();
  Seconds(290.0f);
  EXPECT_TRUE(board_->m_isFast_AD);
  EXPECT_EQ(board_->m_mode, Mode::STOP);
  EXPECT_NEAR(board_->Get_Time(), 10.0f, 0.1f);
  Seconds(10.5f);
  EXPECT_FALSE(board_->m_isFast_AD);
  EXPECT_EQ(board_->m_mode, Mode::PLAY);
  EXPECT_TRUE(area_->HALL_OPEN());
  EXPECT_EQ(Saved(), "OPEN");
  // Past the boost the fast mode is closed again without the item.
  board_->FastX2();
  EXPECT_FALSE(area_->HALL_OPEN());
}

TEST_F(SignBoardTest, AFailedAdLeavesTheBoardAsItWas) {
  Build("CLOSE");
  game::MoPubManager::instance()->m_isAdSuccess = false;
  BuyIcon()->Show_AD();
  Frames(2);
  EXPECT_FALSE(board_->m_isFast_AD);
  EXPECT_EQ(board_->m_mode, Mode::STOP);
  EXPECT_EQ(Saved(), "CLOSE");
  EXPECT_TRUE(Logged("SignBoard: analytics iaa_hallfastforward_adfail"));
}

TEST_F(SignBoardTest, TheBuyIconOffersOnlyTheShopDuringABoost) {
  Build();
  BuyIcon()->OnClick_BuyIcon();
  EXPECT_TRUE(PopupOpen("simplepopup71"));
  EXPECT_FALSE(PopupOpen("simplepopup52"));
  board_->Set_Fast_AD();
  EXPECT_FLOAT_EQ(board_->Get_Time(), 300.0f);
  BuyIcon()->OnClick_BuyIcon();
  EXPECT_TRUE(PopupOpen("simplepopup52"));
}

// ---- the countdown text ----

TEST(SignBoardTimerText, RoundsSecondsUpAndDropsHours) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "00:00"},     {-3.0f, "00:00"},    {299.5f, "05 : 00"}, {59.2f, "01 : 00"},
      {61.5f, "01 : 02"},  {0.4f, "00 : 01"},   {3610.2f, "00 : 11"}, {3599.5f, "00 : 00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(SignBoard::SetTimerText(seconds), text) << seconds;
}

}  // namespace
