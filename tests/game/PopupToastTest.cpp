/*
 * Drives the popup manager's single toast through Initiate_ToastPopup and checks its text,
 * lifetime, place and drawing order. Each test calls Build() first, because popups_ is null until
 * then, and lets time pass in frames of 1/60 s. The placement tests read the toast's own rectangle
 * while nothing is in its way, then put a button or marked lines over that place and compare
 * rectangles again. All calls share one toast object, so a later toast takes over the text and the
 * time of the one before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/TimeManager.h"
#include "game/popup/PopupSimple.h"
#include "game/popup/PopupToast.h"
#include "game/popup/ToastKeepClear.h"
#include "tests/game/PopupTestFixture.h"

namespace {

class PopupToastTest : public popup_test::PopupFixture {
 protected:
  // Shown means active in the whole hierarchy, so a toast under an inactive parent counts as
  // hidden.
  bool ToastShown() { return Shown(popups_->m_popupToast->gameObject()); }
  std::string ToastText() { return popups_->m_popupToast->m_text->text; }
};

// An unknown code falls back to the text that was passed in, which is also how ready-made
// sentences are shown. The check that toast_0148 differs from its own code matters: if the lookup
// failed, both sides of the equality could be the bare code and still match.
TEST_F(PopupToastTest, ACodeShowsItsTextAndAnUnknownCodeOrAFinishedTextShowsItself) {
  Build();
  ASSERT_TRUE(popups_->Initiate_ToastPopup("toast_0148"));
  EXPECT_EQ(ToastText(), popups_->GetOutputContext("toast_0148"));
  EXPECT_NE(ToastText(), "toast_0148");
  popups_->Initiate_ToastPopup("toast_9999");
  EXPECT_EQ(ToastText(), "toast_9999");
  popups_->Initiate_ToastPopup("Tray is full");
  EXPECT_EQ(ToastText(), "Tray is full");
}

// Each toast lives three seconds from its own start, and a new one restarts that time. The first
// begins at 0 s and the second at 1.0 s, so the toast still shows at 3.9 s and is gone at 4.05 s.
TEST_F(PopupToastTest, ASecondToastASecondLaterEndsFourSecondsAfterTheFirstBegan) {
  Build();
  popups_->Initiate_ToastPopup("first");
  Seconds(1.0f);
  popups_->Initiate_ToastPopup("second");
  EXPECT_EQ(ToastText(), "second");
  Seconds(2.9f);
  EXPECT_TRUE(ToastShown());
  Seconds(0.15f);
  EXPECT_FALSE(ToastShown());
}

TEST_F(PopupToastTest, PositionAndDurationAreIgnoredAndPausedGameTimeStillCounts) {
  Build();
  const engine::Vector3 home = popups_->m_popupToast->m_vToastPos;
  // The toast is moved away first, so finding it at its home height afterwards proves that the
  // call put it back and did not use the 200 it was given.
  popups_->m_popupToast->transform()->setLocalPosition({5.0f, 5.0f, 0.0f});
  game::TimeManager::instance()->Pause();
  popups_->Initiate_ToastPopup("long one", 100.0f, 200.0f, 10.0f);
  EXPECT_EQ(popups_->m_popupToast->transform()->localPosition().y, home.y);
  // Just over three seconds is enough although ten were asked for and game time is paused, so the
  // toast does not run on the game clock.
  Seconds(3.1f);
  EXPECT_FALSE(ToastShown());
}

TEST_F(PopupToastTest, AToastOverAPopupHidesNoneOfItsWindowAndDrawsAboveIt) {
  Build();
  popups_->Initiate_SimplePopup("simplepopup21", nullptr, nullptr, "Icon", "", 0, "");
  game::PopupSimple* popup = popups_->Get_CurrentSimplePopup();
  ASSERT_NE(popup, nullptr);
  popups_->Initiate_ToastPopup("toast_0148");
  const engine::Transform* window = popup->transform()->Find("Frame");
  ASSERT_NE(window, nullptr);
  const engine::Rect toast = engine::UiBuilder::RectOf(popups_->m_popupToast->gameObject())->worldRect();
  EXPECT_FALSE(toast.Overlaps(engine::UiBuilder::RectOf(window->gameObject())->worldRect()));
  // On screen, and after the popups in drawing order.
  const engine::Rect screen = engine::UiBuilder::RectOf(popups_->gameObject())->worldRect();
  EXPECT_TRUE(screen.Overlaps(toast));
  // Among children of one parent the higher sibling index is drawn later, so the toast has to come
  // after the popup stack to lie on top of it.
  EXPECT_GT(popups_->m_popupToast->transform()->GetSiblingIndex(), Stack()->transform()->GetSiblingIndex());
}

TEST_F(PopupToastTest, AToastStandsOffAButtonShowingUnderItsPlace) {
  Build();
  popups_->Initiate_ToastPopup("first");
  const engine::Rect home = engine::UiBuilder::RectOf(popups_->m_popupToast->gameObject())->worldRect();
  // A screen's bottom button drawn over the popup layer, right where the toast would stand.
  engine::GameObject* screen = engine::Canvas::CreateRoot("Screen", 60);
  engine::Button* button = engine::UiBuilder::CreateButton(screen, "Bottom", "", {460.0f, 140.0f});
  // The button is anchored to the canvas centre, so 960 is taken off the toast's world height to
  // turn it into an offset from that centre.
  engine::UiBuilder::Place(engine::UiBuilder::RectOf(button), {0.5f, 0.5f}, {0.0f, home.center().y - 960.0f});
  popups_->Initiate_ToastPopup("second");
  const engine::Rect moved = engine::UiBuilder::RectOf(popups_->m_popupToast->gameObject())->worldRect();
  EXPECT_FALSE(moved.Overlaps(engine::UiBuilder::RectOf(button)->worldRect()));
  // A button turned off is no control: the toast keeps its own place.
  button->interactable = false;
  popups_->Initiate_ToastPopup("third");
  EXPECT_EQ(engine::UiBuilder::RectOf(popups_->m_popupToast->gameObject())->worldRect(), home);

  // A button that comes after the toast (a tutorial's next button under the wash's toast) moves it
  // within a quarter of a second.
  button->interactable = true;
  // No new toast is asked for here: the one already showing has to notice the button and move by
  // itself. The 0.3 s are 18 frames, longer than the quarter second allowed and well inside the
  // toast's three seconds, so it is still showing.
  Seconds(0.3f);
  const engine::Rect later = engine::UiBuilder::RectOf(popups_->m_popupToast->gameObject())->worldRect();
  EXPECT_TRUE(ToastShown());
  EXPECT_FALSE(later.Overlaps(engine::UiBuilder::RectOf(button)->worldRect()));
}

TEST_F(PopupToastTest, AToastKeepsOffMarkedLinesWhereverTheyStandAndComesBackWhenTheyHide) {
  Build();
  popups_->Initiate_ToastPopup("first");
  const engine::Rect home = engine::UiBuilder::RectOf(popups_->m_popupToast->gameObject())->worldRect();
  // A screen's lines, not buttons, over the toast's place and over each of its next places but the last.
  engine::GameObject* screen = engine::Canvas::CreateRoot("Screen", 60);
  std::vector<engine::GameObject*> lines;
  for (float centreY : {home.center().y, 92.0f, 710.0f, 1380.0f}) {
    engine::Text* line = engine::UiBuilder::CreateText(screen, "Line", "1,600", 40, engine::TextAnchor::MiddleCenter, {300.0f, 56.0f});
    // With raycastTarget off the line is no control, so the ToastKeepClear component is what makes
    // the toast avoid it.
    line->raycastTarget = false;
    // The lines stand 200 left of the centre, so the toast's whole width has to be tested against
    // them and not just its middle.
    engine::UiBuilder::Place(engine::UiBuilder::RectOf(line), {0.5f, 0.5f}, {-200.0f, centreY - 960.0f});
    line->gameObject()->AddComponent<game::ToastKeepClear>();
    lines.push_back(line->gameObject());
  }
  popups_->Initiate_ToastPopup("second");
  const engine::Rect moved = engine::UiBuilder::RectOf(popups_->m_popupToast->gameObject())->worldRect();
  for (engine::GameObject* line : lines) EXPECT_FALSE(moved.Overlaps(engine::UiBuilder::RectOf(line)->worldRect()));
  // The screen closes: the next toast stands at its own place again.
  screen->SetActive(false);
  popups_->Initiate_ToastPopup("third");
  EXPECT_EQ(engine::UiBuilder::RectOf(popups_->m_popupToast->gameObject())->worldRect(), home);
}

TEST_F(PopupToastTest, ClosingAllHidesTheToastAtOnce) {
  Build();
  popups_->Initiate_ToastPopup("bye");
  // No frame is stepped between this call and the check, so the toast has to be hidden within the
  // call itself and not when its time runs out.
  popups_->OnClick_RightBox();
  EXPECT_FALSE(ToastShown());
}

}  // namespace
