/*
 * Drives the slider, scrollbar, input field and dropdown through queued pointer and text events
 * and checks their values, visuals and callbacks. Each fixture builds its widget from plain
 * objects at known screen coordinates, connects the parts and runs a frame before the test sends
 * input. Events are handled as frames run, so the helpers queue an event and step the engine. The
 * fixtures for the slider, field and dropdown record callbacks in vectors, which lets a test check
 * how often an event was raised as well as its last value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/UiTestFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Adds text entry and placement by screen point to the shared fixture, which supplies the canvas
// and the Step, Send and Tap helpers.
class WidgetTest : public UiTestFixture {
 protected:
  // Sends the whole string as one event and runs a frame, so several characters or backspaces in
  // one call are handled together.
  void Type(const std::string& text) {
    InputEvent e;
    e.kind = InputEvent::Kind::TextInput;
    e.text = text;
    Input::Enqueue(e);
    Step();
  }
  // A widget object of the given size centred at the screen point.
  GameObject* Box(const char* name, GameObject* parent, Vector2 center, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent, true);
    RectTransform* rt = RectOf(go);
    // Anchoring to the bottom left corner makes the position a plain screen point. The pivot is
    // left as created, in the middle, so that point is the centre of the box.
    rt->setAnchors({0, 0}, {0, 0});
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(center);
    return go;
  }
};

// A 200 px wide slider from x 440 to 640 at y 960, with a fill and a 20 px handle.
class SliderTest : public WidgetTest {
 protected:
  void SetUp() override {
    // The base class must run first, since the widget is created under its canvas.
    WidgetTest::SetUp();
    GameObject* go = Box("Slider", canvas, {540, 960}, {200, 40});
    go->AddComponent<Image>();
    GameObject* fillArea = GameObject::Create("Fill Area", go, true);
    RectOf(fillArea)->Stretch();
    fill = GameObject::Create("Fill", fillArea, true);
    // With no size of its own the fill spans exactly the range between its anchors, which the
    // slider moves with the value.
    RectOf(fill)->setSizeDelta({0, 0});
    fill->AddComponent<Image>();
    GameObject* slideArea = GameObject::Create("Handle Slide Area", go, true);
    RectOf(slideArea)->Stretch();
    handle = GameObject::Create("Handle", slideArea, true);
    // The slider moves the handle by its anchors too, and the size delta keeps it 20 px wide
    // around that point.
    RectOf(handle)->setSizeDelta({20, 0});
    handle->AddComponent<Image>();
    slider = go->AddComponent<Slider>();
    slider->setFillRect(RectOf(fill));
    slider->setHandleRect(RectOf(handle));
    slider->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
    Step();
  }

  GameObject* fill = nullptr;
  GameObject* handle = nullptr;
  Slider* slider = nullptr;
  std::vector<float> seen;
};

TEST_F(SliderTest, PressAndDragSetTheValueRoundedToWholeNumbers) {
  slider->setMaxValue(10);
  slider->setWholeNumbers(true);
  // The press at x = 514 misses the handle at the left end, so the value jumps there: 0.37 * 10 =
  // 3.7, rounded to 4. The move to 0.62 gives 6.2 and rounds to 6.
  Send(InputEvent::Kind::PointerDown, {440 + 0.37f * 200, 960});
  EXPECT_FLOAT_EQ(slider->value(), 4);  // 3.7 rounds up
  Send(InputEvent::Kind::PointerMove, {440 + 0.62f * 200, 960});
  EXPECT_FLOAT_EQ(slider->value(), 6);
  Send(InputEvent::Kind::PointerMove, {900, 960});  // past the end
  EXPECT_FLOAT_EQ(slider->value(), 10);
  Send(InputEvent::Kind::PointerUp, {900, 960});
  // The release at the same point adds no fourth entry, because the value did not change again.
  EXPECT_EQ(seen, (std::vector<float>{4, 6, 10}));
  EXPECT_FLOAT_EQ(RectOf(fill)->anchorMax().x, 1.0f);
  EXPECT_FLOAT_EQ(RectOf(handle)->anchorMin().x, 1.0f);
}

TEST_F(SliderTest, ValueClampsAndLaysOutFillAndHandle) {
  slider->setMinValue(-1);
  slider->setMaxValue(3);
  slider->setValue(0);
  // Zero lies one unit above the minimum in a range of four: (0 + 1) / (3 + 1) = 0.25.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  EXPECT_FLOAT_EQ(RectOf(fill)->anchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(RectOf(handle)->anchorMin().x, 0.25f);
  slider->setValue(99);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  slider->setDirection(Slider::Direction::RightToLeft);
  slider->SetValueWithoutNotify(2);
  // The value 2 is 0.75 of the range. Running from right to left, the fill covers the right three
  // quarters, so its left anchor and the handle both sit at 1 - 0.75 = 0.25.
  EXPECT_FLOAT_EQ(RectOf(fill)->anchorMin().x, 0.25f);
  EXPECT_FLOAT_EQ(RectOf(handle)->anchorMin().x, 0.25f);
  // The clamped 3 is reported once, and the later 2 was set without notifying.
  EXPECT_EQ(seen, (std::vector<float>{3}));  // 0 was the value already
}

TEST_F(SliderTest, GrabbingTheHandleKeepsTheValueUntilItMoves) {
  slider->setValue(0.5f);
  seen.clear();
  // At half value the handle covers x 530 to 550, so this press grabs it instead of jumping to the
  // pointer. The 5 px offset is kept while dragging: the pointer at 565 puts the handle's centre
  // at 560, and (560 - 440) / 200 = 0.6.
  Send(InputEvent::Kind::PointerDown, {545, 960});  // 5 px right of the handle's centre
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  Send(InputEvent::Kind::PointerMove, {565, 960});
  EXPECT_NEAR(slider->value(), 0.6f, 1e-5f);
}

TEST_F(SliderTest, InstantiatedCopyDrivesItsOwnFill) {
  GameObject* copy = GameObject::Instantiate(slider->gameObject(), canvas->transform());
  auto* copied = copy->GetComponent<Slider>();
  ASSERT_NE(copied->fillRect(), nullptr);
  // The copy must point at the fill inside its own hierarchy. If it kept the original's reference,
  // setting the copy would move the original's fill, which the last check rules out.
  EXPECT_TRUE(copied->fillRect()->IsChildOf(copy->transform()));
  copied->setValue(0.75f);
  EXPECT_FLOAT_EQ(copied->fillRect()->anchorMax().x, 0.75f);
  EXPECT_FLOAT_EQ(RectOf(fill)->anchorMax().x, 0.0f);
}

TEST_F(WidgetTest, ScrollbarPagesOnTheTrackAndFollowsADraggedHandle) {
  // A 400 px bar from x 340 to 740 with a handle a quarter of its length.
  GameObject* go = Box("Bar", canvas, {540, 960}, {400, 40});
  go->AddComponent<Image>();
  GameObject* area = GameObject::Create("Sliding Area", go, true);
  RectOf(area)->Stretch();
  GameObject* handle = GameObject::Create("Handle", area, true);
  RectOf(handle)->setSizeDelta({0, 0});
  handle->AddComponent<Image>();
  auto* bar = go->AddComponent<Scrollbar>();
  bar->setHandleRect(RectOf(handle));
  // A quarter of 400 px is a 100 px handle, which leaves 300 px of travel between value 0 and
  // value 1.
  bar->setSize(0.25f);
  Step();

  // The handle covers x 340 to 440 at value 0, so this press lands on the track. The first frame
  // moves it by a page and not all the way.
  Send(InputEvent::Kind::PointerDown, {700, 960});
  EXPECT_GT(bar->value(), 0.0f);
  EXPECT_LT(bar->value(), 1.0f);
  Step(5);  // held on the track, it pages until the handle reaches the press
  // At value 1 the handle covers x 640 to 740 and so contains the press at 700, which is where
  // paging ends.
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  Send(InputEvent::Kind::PointerUp, {700, 960});

  Send(InputEvent::Kind::PointerDown, {690, 960});  // the handle's centre
  Send(InputEvent::Kind::PointerMove, {540, 960});
  // Dragging the handle 150 px left out of 300 px of travel takes the value from 1 to 0.5.
  EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
  // The handle's left anchor is the value times the free part of the bar: 0.5 * (1 - 0.25) =
  // 0.375.
  EXPECT_NEAR(RectOf(handle)->anchorMin().x, 0.375f, 1e-5f);
  Send(InputEvent::Kind::PointerUp, {540, 960});
}

class InputFieldTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    GameObject* go = Box("Field", canvas, {540, 960}, {400, 80});
    go->AddComponent<Image>();
    GameObject* label = GameObject::Create("Text", go, true);
    RectOf(label)->Stretch();
    text = label->AddComponent<Text>();
    // Neither text takes part in raycasts, so a press at the centre reaches the field's own image.
    text->raycastTarget = false;
    GameObject* hint = GameObject::Create("Placeholder", go, true);
    RectOf(hint)->Stretch();
    placeholder = hint->AddComponent<Text>();
    placeholder->raycastTarget = false;
    field = go->AddComponent<InputField>();
    field->textComponent = text;
    field->placeholder = placeholder;
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
    // A second raycast target well below the field, for the presses that should take the focus
    // away.
    Box("Elsewhere", canvas, {540, 400}, {400, 80})->AddComponent<Image>();
    Step();
  }
  // The engine outlives these members and ends the edit when it tears the field down: stop listening first.
  void TearDown() override {
    field->onValueChanged.RemoveAllListeners();
    field->onEndEdit.RemoveAllListeners();
  }

  InputField* field = nullptr;
  Text* text = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndKeepsToTheCharacterLimit) {
  field->setCharacterLimit(3);
  Type("x");
  EXPECT_EQ(field->text(), "");  // not focused yet
  Tap({540, 960});
  ASSERT_TRUE(field->isFocused());
  // Each of these characters takes three bytes in UTF-8. Accepting both under a limit of 3 shows
  // that the limit counts characters and not bytes.
  Type("안녕");
  EXPECT_EQ(field->text(), "안녕");
  EXPECT_EQ(text->text, "안녕");
  EXPECT_FALSE(placeholder->enabled());
  // Text that is too long is cut to the room left and not refused as a whole.
  Type("하세요");  // only one more character fits
  EXPECT_EQ(field->text(), "안녕하");
  Type("\b");  // erases the whole last character, not a byte of it
  EXPECT_EQ(field->text(), "안녕");
  // Both backspaces arrive in one event, so the change list gets a single empty string and no
  // entry for the step between.
  Type("\b\b");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(placeholder->enabled());
  // One change per frame of typing.
  EXPECT_EQ(changes, (std::vector<std::string>{"안녕", "안녕하", "안녕", ""}));
  // Emptying the field is still editing: the end event waits for a submit or the loss of focus.
  EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, SubmitAndPressElsewhereEndTheEdit) {
  Tap({540, 960});
  // The newline submits the edit and is not stored in the text.
  Type("tea\n");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"tea"}));
  Type("more");
  EXPECT_EQ(field->text(), "tea");

  Tap({540, 960});
  // Editing resumes behind the existing text, so the second edit ends as "teas".
  Type("s");
  Tap({540, 960});  // a press on the field itself keeps the focus
  EXPECT_TRUE(field->isFocused());
  Tap({540, 400});
  EXPECT_FALSE(field->isFocused());
  // Two entries also show that the press on the field itself did not end the second edit.
  EXPECT_EQ(ends, (std::vector<std::string>{"tea", "teas"}));
}

TEST_F(InputFieldTest, SettingTextCutsToTheLimitAndShowsIt) {
  field->setCharacterLimit(2);
  field->setText("가나다");
  EXPECT_EQ(field->text(), "가나");
  // No frame has run since setText, so the label is updated within the call.
  EXPECT_EQ(text->text, "가나");
  field->contentType = InputField::ContentType::Password;
  // The content type changes how the label shows the text, so the label is refreshed before it is
  // read. The mask has one star per character, two here, although the text is six bytes long.
  field->UpdateLabel();
  EXPECT_EQ(text->text, "**");
}

class DropdownTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    GameObject* go = Box("Dropdown", canvas, {540, 1200}, {300, 80});
    go->AddComponent<Image>();
    GameObject* label = GameObject::Create("Label", go, true);
    RectOf(label)->Stretch();
    caption = label->AddComponent<Text>();
    caption->raycastTarget = false;
    dropdown = go->AddComponent<Dropdown>();
    dropdown->captionText = caption;
    // The caption is connected before the options are added, and it shows the first option without
    // anything having been chosen.
    dropdown->AddOptions(std::vector<std::string>{"Green", "Black", "Oolong"});
    dropdown->onValueChanged.AddListener([this](int v) { seen.push_back(v); });
    Step();
  }
  // The centre of the shown list's item for an option.
  Vector2 ItemCenter(int index) {
    // Valid only while the list is open. The items are the list's direct children in option order,
    // so the child index is the option index.
    Transform* item = dropdown->list()->transform()->GetChild(index);
    return static_cast<RectTransform*>(item)->worldRect().center();
  }

  Dropdown* dropdown = nullptr;
  Text* caption = nullptr;
  std::vector<int> seen;
};

TEST_F(DropdownTest, ChoosingAnOptionSetsValueRaisesEventAndCloses) {
  EXPECT_EQ(caption->text, "Green");
  Tap({540, 1200});
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->list()->transform()->childCount(), 3);
  // The list opens below the dropdown.
  EXPECT_LT(ItemCenter(0).y, 1160);
  Tap(ItemCenter(2));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(seen, (std::vector<int>{2}));
  EXPECT_EQ(caption->text, "Oolong");
  // IsExpanded is already false at this point. The list object itself is looked up after one more
  // frame.
  Step();
  EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, PressOutsideTheListClosesItUnchanged) {
  Tap({540, 1200});
  ASSERT_TRUE(dropdown->IsExpanded());
  // Far from the dropdown, which covers x 390 to 690 around y 1200. Closing this way neither
  // changes the value nor raises the event.
  Tap({100, 100});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_TRUE(seen.empty());
}

TEST_F(DropdownTest, ValueClampsToTheOptionsAndClearingResetsIt) {
  // Three options make 2 the highest index, so 7 is cut to 2, and that is the value reported.
  dropdown->setValue(7);
  EXPECT_EQ(dropdown->value(), 2);
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(caption->text, "Black");
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(caption->text, "");
  // Neither the silent set to 1 nor the reset to 0 by ClearOptions raises the event, so the
  // clamped 2 stays the sole entry.
  EXPECT_EQ(seen, (std::vector<int>{2}));
}

}  // namespace
