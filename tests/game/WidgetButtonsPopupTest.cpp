/*
 * Checks ButtonPopup: its timer text, the look each style name or colour pair gives, its icon, and
 * the countdown that a marker in the label starts. The fixture lays one button out under a holder
 * object on a canvas. Tests call Initiate, often several times on the same button, and read the
 * look back from its images and texts. Time passes only when a test calls Step, which runs engine
 * frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/online/MoPubManager.h"
#include "game/widgets/ButtonPopup.h"

using engine::Color;
using engine::GameObject;
using game::ButtonPopup;
using game::Constant;

namespace {

// The seconds are cut to a whole number and one is added: 8.2 gives 8 + 1, "0:09", and 125.2 gives
// 126, "2:06". Cutting goes toward zero, so -0.5 becomes 0 and shows "0:01"; rounding down would
// show "0:00". Minutes are not padded.
TEST(ButtonPopupTimerText, ShowsOneMoreThanTheWholeSecondsLeft) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {{0.0f, "0:01"},  {8.2f, "0:09"},  {9.0f, "0:10"},   {59.5f, "1:00"},
                        {60.0f, "1:01"}, {125.2f, "2:06"}, {-0.5f, "0:01"}, {600.0f, "10:01"}};
  for (const Case& c : cases) EXPECT_EQ(ButtonPopup::TimerText(c.seconds), c.text) << c.seconds;
}

// A styled button on a canvas, under a holder object whose activity the ad countdown looks at.
class ButtonPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas_ = engine::Canvas::CreateRoot("Canvas");
    holder_ = GameObject::Create("Holder", canvas_, true);
    button_ = ButtonPopup::Layout(holder_, "Button");
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Frame(1.0f / 60.0f);
  }
  GameObject* Inline() const { return button_->transform()->Find("Inline")->gameObject(); }
  Color Base() const { return button_->m_imageBase->color; }
  Color Outline() const { return button_->m_imageOutLine->color; }

  // A member, so the engine exists before SetUp creates the first object.
  engine::Engine engine_;
  GameObject* canvas_ = nullptr;
  GameObject* holder_ = nullptr;
  ButtonPopup* button_ = nullptr;
};

TEST_F(ButtonPopupTest, EachStyleSetsColoursMaterialAndInline) {
  struct Case {
    const char* type;
    Color base, outline;
    const char* material;
    Color text;
    bool inlineShown;
  };
  // The last row differs from the first in letter case alone and gets the grey look of
  // "button_null": style names are case-sensitive, and an unknown name falls back to grey with the
  // inline hidden.
  const Case cases[] = {
      {"button_normal", Constant::g_colRealWhite, Constant::g_colMain, "matTextNormal", Constant::g_colMain, true},
      {"button_green", Constant::g_colGreen, Constant::g_colMain, "matTextBlack", Constant::g_colWhite, true},
      {"button_yellow", Constant::g_colGold, Constant::g_colMain, "matTextBlack", Constant::g_colWhite, true},
      {"button_green_shop", Constant::g_colRealWhite, Constant::g_colGreen, "matTextNormal", Constant::g_colRed, true},
      {"button_red", Constant::g_colRed, Constant::g_colMain, "matTextRed", Constant::g_colWhite, true},
      {"button_normalred", Constant::g_colRealWhite, Constant::g_colRed, "matTextNormal", Constant::g_colMain, true},
      {"button_null", Constant::g_colLightGrey, Constant::g_colGrey, "matTextNormal", Constant::g_colGrey, false},
      {"Button_Normal", Constant::g_colLightGrey, Constant::g_colGrey, "matTextNormal", Constant::g_colGrey, false},
  };
  for (const Case& c : cases) {
    // One button goes through all the rows, so each call must overwrite the whole look left by the
    // row before it.
    button_->Initiate("Label", "small", c.type, "");
    EXPECT_EQ(Base(), c.base) << c.type;
    EXPECT_EQ(Outline(), c.outline) << c.type;
    EXPECT_EQ(button_->m_text->materialName, c.material) << c.type;
    EXPECT_EQ(button_->m_text->color, c.text) << c.type;
    EXPECT_EQ(Inline()->activeSelf(), c.inlineShown) << c.type;
    EXPECT_EQ(button_->m_text->text, "Label");
    EXPECT_EQ(button_->m_smallText->text, "small");
  }
}

// Grey is a look and not a lock: the listener still runs when the button is pressed.
TEST_F(ButtonPopupTest, GreyLookStillClicks) {
  int clicks = 0;
  button_->onClick.AddListener([&] { ++clicks; });
  button_->Initiate("Off", "", "button_null", "");
  button_->Press();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPopupTest, ChangeButtonTypeKnowsFourStylesAndLeavesInlineHidden) {
  button_->Initiate("A", "", "button_yellow", "");
  EXPECT_EQ(Base(), Constant::g_colGold);
  // The name that Initiate has just turned gold is not among the styles this method knows, so the
  // button falls back to the grey look and loses its inline.
  button_->Change_ButtonType("button_yellow");
  EXPECT_EQ(Base(), Constant::g_colLightGrey);
  EXPECT_FALSE(Inline()->activeSelf());
  button_->Change_ButtonType("button_green");
  EXPECT_EQ(Base(), Constant::g_colGreen);
  EXPECT_FALSE(Inline()->activeSelf());  // only Initiate shows it again
  button_->Initiate("A", "", "button_green", "");
  EXPECT_TRUE(Inline()->activeSelf());
}

TEST_F(ButtonPopupTest, IconIsHalfScaleOnlyForTheTimeIcon) {
  button_->Initiate("A", "", "button_normal", "icon_time");
  EXPECT_TRUE(button_->m_imageIcon->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(button_->m_imageIcon->transform()->localScale().x, 0.5f);
  // The same button goes from half scale back to 1, so Initiate has to set the scale for ordinary
  // icons too and not just shrink the time icon.
  button_->Initiate("A", "", "button_normal", "icon_cash");
  EXPECT_FLOAT_EQ(button_->m_imageIcon->transform()->localScale().x, 1.0f);
  button_->Initiate("A", "", "button_normal", "");
  EXPECT_FALSE(button_->m_imageIcon->gameObject()->activeSelf());
}

// This form takes the base and outline colours in place of a style name and derives the text look
// from the base. Gold differs between the two forms: here it gets the normal text material in the
// main colour, while "button_yellow" gets matTextBlack in white.
TEST_F(ButtonPopupTest, ColourFormPicksTheTextLookFromTheBase) {
  button_->Initiate("Log in", "", Constant::g_colRed, Constant::g_colMain);
  EXPECT_EQ(button_->m_text->materialName, "matTextRed");
  EXPECT_EQ(button_->m_text->color, Color(1, 1, 1, 1));
  button_->Initiate("Log in", "", Constant::g_colGreen, Constant::g_colMain);
  EXPECT_EQ(button_->m_text->materialName, "matTextBlack");
  button_->Initiate("Log in", "", Constant::g_colGold, Constant::g_colMain);
  EXPECT_EQ(button_->m_text->materialName, "matTextNormal");
  EXPECT_EQ(button_->m_text->color, Constant::g_colMain);
  EXPECT_EQ(Base(), Constant::g_colGold);
}

TEST_F(ButtonPopupTest, AdCountdownShowsTheTimerAndCallsTheEndWhileTheParentIsActive) {
  // Short enough to run out within a few frames. Less than one whole second is left, hence the
  // "0:01" below.
  game::MoPubManager::Instance()->m_fCoolTimeHarvest = 0.05f;
  int ends = 0;
  // The marker may sit anywhere; with both markers the ad wins.
  button_->Initiate("Wait {광고} or {주문}", "", "button_green", "", nullptr, [&] { ++ends; });
  EXPECT_TRUE(button_->m_isADTime);
  EXPECT_FALSE(button_->m_isSignBoardTime);
  EXPECT_EQ(button_->m_text->text, "0:01");
  holder_->SetActive(false);
  // Thirty frames are half a second, ten times the cool time set above, so an end call that
  // ignored the parent would show up here.
  Step(30);
  EXPECT_EQ(ends, 0);  // an inactive parent never ends it
  holder_->SetActive(true);
  Step(3);
  EXPECT_GT(ends, 1);  // called at every fixed step until the callback changes the button
  // A label without a marker stops the countdown. The count taken next must then hold still over
  // ten more frames.
  button_->Initiate("Ready", "", "button_green", "");
  int before = ends;
  Step(10);
  EXPECT_EQ(ends, before);
  EXPECT_FALSE(button_->m_isADTime);
  EXPECT_TRUE(static_cast<bool>(button_->m_endFunc));  // kept, but never called without the marker
  EXPECT_EQ(button_->m_text->text, "Ready");
}

}  // namespace
