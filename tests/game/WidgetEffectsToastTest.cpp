/*
 * Checks the toast that shows a gain or loss, and the effect that scatters small pieces from a
 * picture. The fixture lays out one toast with known texts, and tests fill it by type and amount
 * or place further toasts at a point on the canvas. Lifetimes are checked by stepping the engine
 * in frames of a sixtieth of a second and watching references to the objects. Positions are
 * compared as numbers, which pins down the row spacing and the spread angles.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/hall/GettingEffect.h"
#include "game/widgets/GetToastEffect.h"
#include "game/widgets/GettingPiece.h"

using game::Constant;
using game::GetToastEffect;

namespace {

class ToastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas_ = engine::Canvas::CreateRoot("Canvas");
    toast_ = GetToastEffect::Layout(canvas_);
    // These words are never a real result, so a test can tell a text that was left alone from one
    // that was written.
    toast_->m_signText->text = "sign";
    toast_->m_amountText->text = "amount";
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Frame(1.0f / 60.0f);
  }
  engine::Engine engine_;
  engine::GameObject* canvas_ = nullptr;
  GetToastEffect* toast_ = nullptr;
};

TEST_F(ToastTest, SignAmountAndColourByType) {
  struct Case {
    const char* type;
    int amount;
    const char* sign;
    const char* text;
    engine::Color color;
    const char* icon;
  };
  // Only the exact name "Dollar" is shown in hundredths: 12345 gives "123.45", while "dollar"
  // gives "12345" with the cash icon. Zero counts as a loss, with a minus sign and dark red. A
  // negative amount loses its own sign in the text, as the sign has a label of its own.
  const Case cases[] = {
      {"Dollar", 12345, "+", "123.45", Constant::g_colMain, "icon_money"},
      {"Dollar", -5, "-", "0.05", Constant::g_colDarkRed, "icon_money"},
      {"Dollar", 0, "-", "0.00", Constant::g_colDarkRed, "icon_money"},
      {"Heart", 0, "-", "0", Constant::g_colDarkRed, "icon_cash"},
      {"Heart", 30, "+", "30", Constant::g_colMain, "icon_cash"},
      {"dollar", 12345, "+", "12345", Constant::g_colMain, "icon_cash"},
      {"Star", 7, "+", "7", Constant::g_colMain, "icon_star"},
  };
  for (const Case& c : cases) {
    toast_->Init_Toast(c.type, c.amount);
    EXPECT_EQ(toast_->m_signText->text, c.sign) << c.type << c.amount;
    EXPECT_EQ(toast_->m_amountText->text, c.text) << c.type << c.amount;
    EXPECT_EQ(toast_->m_amountText->color, c.color) << c.type << c.amount;
    ASSERT_TRUE(toast_->m_icon->sprite);
    EXPECT_EQ(toast_->m_icon->sprite->name, c.icon) << c.type;
  }
}

// Unlike "Heart" with 0, which writes "-" and "0", this type leaves both texts as they were when
// the amount is 0.
TEST_F(ToastTest, EventItemOfZeroChangesOnlyTheIcon) {
  toast_->Init_Toast("Halloween", 0);
  EXPECT_EQ(toast_->m_signText->text, "sign");
  EXPECT_EQ(toast_->m_amountText->text, "amount");
}

TEST_F(ToastTest, GoneThreeSecondsAfterFillingOrAtOnceWhenItsScreenCloses) {
  // The reference turns false once the object is destroyed, which a plain pointer could not show.
  engine::Ref<engine::GameObject> first = toast_->gameObject();
  toast_->Init_Toast_Count(3);
  EXPECT_EQ(toast_->m_amountText->text, "3");
  // 170 frames are about 2.83 seconds, just short of the three; the 15 after them bring it to
  // about 3.08.
  Step(170);
  EXPECT_TRUE(first);
  Step(15);
  EXPECT_FALSE(first);

  GetToastEffect* second = GetToastEffect::Layout(canvas_);
  engine::Ref<engine::GameObject> secondObject = second->gameObject();
  second->Init_Toast_Count(-2);
  EXPECT_EQ(second->m_signText->text, "-");
  secondObject->SetActive(false);
  // One frame has to pass before the object counts as gone.
  Step();
  EXPECT_FALSE(secondObject);

  // A gain made while its panel is hidden (a purchase landing after a tab switch) is not left standing
  // on the panel when it shows again.
  engine::GameObject* panel = engine::UiBuilder::CreateRect(canvas_, "Panel", {100.0f, 100.0f})->gameObject();
  panel->SetActive(false);
  GetToastEffect* hidden = GetToastEffect::Instantiate_At(nullptr, panel, {540.0f, 960.0f, 0.0f});
  engine::Ref<engine::GameObject> hiddenObject = hidden->gameObject();
  // The toast is filled while its panel is inactive, so it must find its end without ever having
  // been visible.
  hidden->Init_Toast("Dollar", -150);
  Step();
  panel->SetActive(true);
  Step();
  EXPECT_FALSE(hiddenObject);
}

TEST_F(ToastTest, QuickGainsAtOnePointStackInsteadOfCoveringEachOther) {
  const engine::Vector3 at{540.0f, 1600.0f, 0.0f};
  GetToastEffect* first = GetToastEffect::Instantiate_At(nullptr, canvas_, at);
  GetToastEffect* second = GetToastEffect::Instantiate_At(nullptr, canvas_, at);
  // A toast scaled up over a customer takes a taller row.
  second->transform()->setLocalScale({1.5f, 1.5f, 1.0f});
  GetToastEffect* third = GetToastEffect::Instantiate_At(nullptr, canvas_, at);
  // The same height but a different x is another point, so this toast starts in the first row
  // there.
  GetToastEffect* elsewhere = GetToastEffect::Instantiate_At(nullptr, canvas_, {100.0f, 1600.0f, 0.0f});
  EXPECT_FLOAT_EQ(first->transform()->position().y, 1600.0f);
  EXPECT_FLOAT_EQ(second->transform()->position().y, 1520.0f);
  // Rows go downward, and a row is 80 high at normal scale. The second toast is 80 below the
  // first, at 1520; scaled by 1.5 it takes 120, which puts the third at 1400.
  EXPECT_FLOAT_EQ(third->transform()->position().y, 1400.0f);
  EXPECT_FLOAT_EQ(elsewhere->transform()->position().y, 1600.0f);
  // Once they are gone the point is free again.
  for (GetToastEffect* t : {first, second, third}) engine::GameObject::Destroy(t->gameObject());
  // The destroyed toasts are gone after this frame; until then they could still hold their rows.
  Step();
  EXPECT_FLOAT_EQ(GetToastEffect::Instantiate_At(nullptr, canvas_, at)->transform()->position().y, 1600.0f);
}

TEST_F(ToastTest, APlaceOfFewRowsMakesWayForTheNewestGain) {
  // Two rows allowed: the third gain takes the first row and the two before it go.
  const engine::Vector3 at{300.0f, 1640.0f, 0.0f};
  // The last argument is the number of rows allowed at this point.
  engine::Ref<engine::GameObject> first = GetToastEffect::Instantiate_At(nullptr, canvas_, at, 2)->gameObject();
  engine::Ref<engine::GameObject> second = GetToastEffect::Instantiate_At(nullptr, canvas_, at, 2)->gameObject();
  EXPECT_FLOAT_EQ(second->transform()->position().y, 1560.0f);
  GetToastEffect* third = GetToastEffect::Instantiate_At(nullptr, canvas_, at, 2);
  // Lets the removal of the two older toasts take effect before their references are checked.
  Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_FLOAT_EQ(third->transform()->position().y, 1640.0f);
}

TEST_F(ToastTest, ThePlateEndsJustPastTheAmount) {
  // A long amount widens the plate to cover it; a short one keeps it small, so it reaches no further.
  toast_->Init_Toast("Dollar", 12345600);
  const float wide = engine::UiBuilder::RectOf(toast_->m_plate.get())->sizeDelta().x;
  engine::RectTransform* amount = engine::UiBuilder::RectOf(toast_->m_amountText.get());
  // The plate has to reach at least as far as the amount's offset plus the width of its text.
  EXPECT_GE(wide, amount->anchoredPosition().x + toast_->m_amountText->preferredWidth());
  // The same toast is filled again, so the plate must also shrink and not just grow.
  toast_->Init_Toast("Heart", 3);
  const float narrow = engine::UiBuilder::RectOf(toast_->m_plate.get())->sizeDelta().x;
  EXPECT_LT(narrow, wide);
  EXPECT_LE(narrow, 240.0f);
}

TEST_F(ToastTest, GettingEffectSpreadsPiecesAtWholeDegreeAngles) {
  // The picture is a child of the effect's object: hiding it must not stop the effect's timer.
  engine::GameObject* holder = engine::UiBuilder::CreateRect(canvas_, "Effect", {100.0f, 100.0f})->gameObject();
  engine::Image* picture = engine::UiBuilder::CreateImage(holder, "Picture", engine::Color::white(), {100.0f, 100.0f});
  auto* effect = holder->AddComponent<game::GettingEffect>();
  effect->m_currentImage = picture;
  effect->m_dist = 100.0f;
  engine::GameObject* target = engine::GameObject::Create("Target", canvas_, true);
  // Four pieces share the circle in steps of 360 / 4 = 90 degrees at distance 100. Piece 1
  // therefore aims 100 straight up and piece 2 aims 100 to the left.
  effect->Init_GettingEffect(4, target->transform(), nullptr);
  EXPECT_FALSE(picture->gameObject()->activeSelf());
  // 14 frames are about 0.23 seconds, just past the timer; until then the picture stays hidden.
  Step(14);  // the 0.2 s timer
  EXPECT_TRUE(picture->gameObject()->activeSelf());
  auto pieces = holder->GetComponentsInChildren<game::GettingPiece>();
  ASSERT_EQ(pieces.size(), 4u);
  engine::Vector3 start = picture->transform()->position();
  // A small tolerance is needed because the cosine of 90 degrees is not exactly zero in floating
  // point.
  EXPECT_NEAR(pieces[1]->m_goalPos.x - start.x, 0.0f, 1e-3f);
  EXPECT_NEAR(pieces[1]->m_goalPos.y - start.y, 100.0f, 1e-3f);
  EXPECT_NEAR(pieces[2]->m_goalPos.x - start.x, -100.0f, 1e-3f);
  // Three more seconds are enough for the pieces to finish, after which none may remain under the
  // holder.
  Step(60 * 3);
  EXPECT_TRUE(holder->GetComponentsInChildren<game::GettingPiece>().empty());
}

}  // namespace
