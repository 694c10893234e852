/*
 * Checks a carousel that lays copies of one view in a row and, once scrolling stops, rotates them
 * so the chosen copy stands in the middle. Make builds a carousel of a given size, and Order reads
 * the copies' names, which are their original numbers, to show how far the row has turned.
 */
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiBuilder.h"
#include "game/widgets/Scroller.h"
#include "tests/game/WidgetSlotsFixture.h"

namespace {

class ScrollerTest : public WidgetFixture {
 protected:
  game::Scroller* Make(int count) {
    engine::GameObject* view = engine::UiBuilder::CreateRect(canvas, "View", {160.0f, 160.0f})->gameObject();
    return game::Scroller::Layout(canvas, "Carousel", view, count);
  }
  // The copies' names in row order.
  static std::vector<std::string> Order(game::Scroller* s) {
    std::vector<std::string> names;
    for (auto& copy : s->m_objectList) names.push_back(copy->name());
    return names;
  }
  static std::vector<std::string> Names(std::initializer_list<int> ids) {
    std::vector<std::string> names;
    for (int i : ids) names.push_back(std::to_string(i));
    return names;
  }
};

TEST_F(ScrollerTest, LaysTheRowOutAroundTheMarker) {
  struct Case {
    int count;
    std::vector<float> xs;
  };
  // Neighbours are 180 apart and the first copy has the largest x. An odd row has a copy at 0 and
  // starts at 2 * 180 = 360; an even row is shifted by half a step and starts at 360 - 90 = 270.
  for (const Case& c : {Case{5, {360, 180, 0, -180, -360}}, Case{4, {270, 90, -90, -270}}}) {
    game::Scroller* s = Make(c.count);
    Frame();
    ASSERT_EQ(s->m_objectList.size(), c.xs.size());
    for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_FLOAT_EQ(s->m_objectList[i]->transform()->localPosition().x, c.xs[i]);
    EXPECT_FLOAT_EQ(s->m_rectParent->sizeDelta().x, 180.0f * static_cast<float>(c.count));
    engine::GameObject::Destroy(s->gameObject());
    Frame();
  }
}

// Settling rotates the copies so that the pointed-at one stands in the middle.
TEST_F(ScrollerTest, SettlingRotatesTheRow) {
  struct Case {
    int count;
    float value;
    std::vector<std::string> order;
  };
  // The value times the count picks the copy: 0.8 * 20 = 16. The row then starts at 6, which puts
  // copy 16 at position 10, the middle of twenty. For 0.1 it is copy 2, reached by wrapping round
  // from 12.
  const Case cases[] = {
      {5, 0.5f, Names({0, 1, 2, 3, 4})},
      {20, 0.8f, Names({6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 1, 2, 3, 4, 5})},
      {20, 0.1f, Names({12, 13, 14, 15, 16, 17, 18, 19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
      // One past the last position: d = n - m, the first ten move to the end.
      {20, 1.0f, Names({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
  };
  for (const Case& c : cases) {
    game::Scroller* s = Make(c.count);
    Frame();
    // Set without an event and settled by a direct call, so the wait for scrolling to stop plays
    // no part here.
    s->m_scroll->SetValueWithoutNotify(c.value);
    s->SettingPosition();
    EXPECT_EQ(Order(s), c.order) << c.count << " " << c.value;
    EXPECT_FLOAT_EQ(s->m_objectList[0]->transform()->localPosition().x, 180.0f * (c.count / 2) - (c.count % 2 ? 0.0f : 90.0f));
    engine::GameObject::Destroy(s->gameObject());
    Frame();
  }
}

// Settling waits until the scroll events have stopped, and happens once.
TEST_F(ScrollerTest, SettlesOnlyAfterTheEventsStop) {
  game::Scroller* s = Make(20);
  Frame();
  for (int i = 0; i < 5; ++i) {
    // The value differs each time, so each frame brings a new scroll event and puts the settling
    // off. The last one, 0.804, still points at copy 16.
    s->m_scroll->setValue(0.8f + 0.001f * static_cast<float>(i));
    Frame();
    EXPECT_EQ(Order(s).front(), "0") << i;
  }
  Frame(3);
  EXPECT_EQ(s->m_iSelectIndex, 16);
  EXPECT_EQ(Order(s).front(), "6");
  Frame(10);
  EXPECT_EQ(Order(s).front(), "6");
}

}  // namespace
