/*
 * Checks a scroll list that shows thousands of rows with a handful of reused cells. Make builds
 * the list and starts it with Rows as its data source; after that the index range follows the
 * content's offset as soon as a scroll is reported, while cells are placed and filled over the
 * next frames. Tests therefore read the range directly after ScrollTo but call Frame before
 * comparing cells. ExpectCellsShowTheirRows ties the two together by matching the placed cells
 * with the range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/widgets/IRecycleScrollRectDataProvider.h"
#include "game/widgets/RecycleScrollRect.h"
#include "game/widgets/RecycleScrollRectImpl.h"

using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;
using game::RecycleScrollRect;
using game::RecycleScrollRectImpl;

namespace {

// Rows "Row N"; the count can change between frames, as a screen's data does.
class Rows : public game::IRecycleScrollRectDataProvider {
 public:
  int count = 0;
  // Counts how often a cell is filled, which lets a test measure the work a scroll causes.
  int setCalls = 0;
  int GetCellCount() override { return count; }
  void SetCell(engine::RectTransform* cell, int index) override {
    ++setCalls;
    cell->Find("Text")->gameObject()->GetComponent<engine::Text>()->text = "Row " + std::to_string(index);
  }
};

// A list whose cells are 100 x 90 with a spacing of 10 (pitch 100 each way) in a viewport of the
// given height.
class RecycleListTest : public ::testing::Test {
 protected:
  void Make(float viewHeight, int count, bool grid = false, int segment = 1) {
    canvas = engine::Canvas::CreateRoot("Canvas");
    // The cell's 90 plus the spacing of 10 makes the pitch of 100 that the expected numbers rest
    // on.
    engine::Image* cell = UiBuilder::CreateImage(nullptr, "Cell", engine::Color::white(), {90.0f, 90.0f});
    UiBuilder::CreateText(cell->gameObject(), "Text", "", 20);
    list = RecycleScrollRect::Layout(canvas, "List", {400.0f, viewHeight}, cell->gameObject());
    list->Spacing = {10.0f, 10.0f};
    list->IsGrid = grid;
    list->Segment = segment;
    // DoAwake already makes the first cells, so the row count, spacing and grid settings have to
    // be in place before it.
    rows.count = count;
    list->DoAwake(&rows);
    impl = list->Impl();
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60.0f);
  }
  engine::RectTransform* Content() { return list->content(); }
  void ScrollTo(float y) {
    Content()->setAnchoredPosition({Content()->anchoredPosition().x, y});
    // Reports the scroll by hand, so the range is up to date without a frame. The argument is
    // empty because the position is taken from the content.
    list->_OnValueChanged({});
  }
  // Every placed cell shows its own row at its own place, and the placed indices are the range.
  void ExpectCellsShowTheirRows() {
    std::vector<int> shown;
    for (const auto& cell : list->AllCells()) {
      auto* text = cell.Rect()->Find("Text")->gameObject()->GetComponent<engine::Text>();
      EXPECT_EQ(text->text, "Row " + std::to_string(cell.Index));
      EXPECT_EQ(cell.Rect()->anchoredPosition().y, impl->GetAnchorPos(cell.Index).y);
      EXPECT_TRUE(cell.Item->activeSelf());
      shown.push_back(cell.Index);
    }
    // Reused cells do not have to stand in row order, so the indices are sorted before they are
    // compared with the range.
    std::sort(shown.begin(), shown.end());
    std::vector<int> range;
    // The maximum is inclusive. For an empty list it is -1, and the expected range stays empty.
    for (int k = impl->_minIndex; k <= impl->_maxIndex(); ++k) range.push_back(k);
    EXPECT_EQ(shown, range);
  }

  engine::Engine engine;
  GameObject* canvas = nullptr;
  RecycleScrollRect* list = nullptr;
  RecycleScrollRectImpl* impl = nullptr;
  Rows rows;
};

TEST_F(RecycleListTest, TenThousandRowsKeepOnlyAViewportOfCellsThroughAFling) {
  Make(1000.0f, 10000);  // 10 pitches: 11 rows alive
  // The first batch is made inside the reload, the rest a few per frame.
  EXPECT_EQ(impl->CreatedCellCount(), 6);
  Frame(3);
  EXPECT_EQ(impl->CreatedCellCount(), 11);
  ExpectCellsShowTheirRows();

  // At 1/60 s a frame this starts at about 500 units, or five rows, per frame, so rows pass faster
  // than one at a time.
  list->setVelocity({0.0f, 30000.0f});
  int mostPlaced = 0;
  for (int i = 0; i < 240; ++i) {
    Frame();
    mostPlaced = std::max(mostPlaced, static_cast<int>(list->AllCells().size()));
  }
  // Shows that the fling really went past a hundred rows; without it the limits below could hold
  // for a list that barely moved.
  EXPECT_GT(impl->_minIndex, 100);
  EXPECT_LE(mostPlaced, 11);
  // Leaves room for two spare cells beyond the 11 that can be placed at once.
  EXPECT_LE(impl->CreatedCellCount(), 11 + 2);
  ExpectCellsShowTheirRows();
  EXPECT_EQ(list->AllCells().size(), 11u);
}

TEST_F(RecycleListTest, RangeFollowsTheContentAndKeepsARowUntilItHasLeft) {
  Make(250.0f, 100);  // 2.5 pitches: 4 rows alive
  EXPECT_EQ(impl->_totalRowOrColCount, 4);
  // Row 0 keeps its place until the offset passes its full pitch: at exactly 100 the range still
  // starts at 0, at 100.5 it starts at 1. With four rows alive the last index is then 1 + 4 - 1 =
  // 4.
  ScrollTo(100.0f);
  EXPECT_EQ(impl->_minIndex, 0);
  ScrollTo(100.5f);
  EXPECT_EQ(impl->_minIndex, 1);
  EXPECT_EQ(impl->_maxIndex(), 4);
  Frame(2);
  ExpectCellsShowTheirRows();
}

TEST_F(RecycleListTest, ContentIsOneRowLongerThanTheCellsNeed) {
  struct Case { int count; int segment; float height; };
  // The heights follow whole-number division: (count / segment + 1) * 100. Eight cells in rows of
  // four give (2 + 1) * 100 = 300, and nine give the same because 9 / 4 is also 2. An empty list
  // still has one row of height.
  for (Case c : {Case{0, 1, 100.0f}, Case{8, 4, 300.0f}, Case{9, 4, 300.0f}, Case{5, 1, 600.0f}}) {
    if (canvas) GameObject::DestroyImmediate(canvas);
    Make(250.0f, c.count, c.segment > 1, c.segment);
    EXPECT_EQ(Content()->size().y, c.height) << c.count << " cells in rows of " << c.segment;
  }
  // Five cells, four rows alive: the fifth waits for a scroll.
  EXPECT_EQ(impl->_maxIndex(), 3);
}

TEST_F(RecycleListTest, EmptyListMakesNoCell) {
  Make(250.0f, 0);
  Frame(3);
  EXPECT_EQ(impl->_maxIndex(), -1);
  EXPECT_EQ(impl->CreatedCellCount(), 0);
}

TEST_F(RecycleListTest, JumpToClampsToTheList) {
  Make(250.0f, 50);
  list->JumpTo(-5);
  EXPECT_EQ(Content()->anchoredPosition().y, 0.0f);
  list->JumpTo(60);
  // 60 is clamped to the last row, 49, and 49 * 100 = 4900. Row 48 ends exactly at that offset, so
  // it still counts as visible and is the minimum below.
  EXPECT_EQ(Content()->anchoredPosition().y, 4900.0f);
  EXPECT_EQ(impl->_minIndex, 48);
}

TEST_F(RecycleListTest, ReloadScrollsBackAndKeepsOneListener) {
  Make(250.0f, 500);
  // Taken after the first start, so a second DoAwake or ReloadData that registered the handler
  // again would raise the count.
  size_t listeners = list->onValueChanged.listenerCount();
  ScrollTo(3000.0f);
  Frame(2);
  list->DoAwake(&rows);
  list->ClearCache();
  list->ReloadData();
  EXPECT_EQ(list->onValueChanged.listenerCount(), listeners);
  EXPECT_EQ(Content()->anchoredPosition().y, 0.0f);
  Frame(2);
  ExpectCellsShowTheirRows();
  EXPECT_EQ(list->AllCells().front().Index, 0);
}

TEST_F(RecycleListTest, QueuedRowsThatLeftTheRangeCostNothing) {
  Make(250.0f, 1000);
  Frame(2);
  int before = rows.setCalls;
  // Far past many rows in one frame: the rows queued on the way are dropped, not filled.
  for (float y = 100.0f; y <= 5000.0f; y += 100.0f) ScrollTo(y);
  Frame(2);
  EXPECT_EQ(rows.setCalls - before, 4);
  ExpectCellsShowTheirRows();
}

TEST_F(RecycleListTest, ShrinkingCountDropsRowsBeyondIt) {
  Make(250.0f, 10);
  Frame(2);
  rows.count = 2;
  // The offset has not changed; the call makes the list ask for the count again, and the range
  // shrinks from rows 0 to 3 down to 0 and 1.
  list->_OnValueChanged({});
  Frame(2);
  EXPECT_EQ(list->AllCells().size(), 2u);
  ExpectCellsShowTheirRows();
}

TEST(RecycleListNoProvider, ReloadWithoutProviderLogs) {
  engine::Engine engine;
  // Emptied first, so the line found below can come only from this test. DoAwake is left out on
  // purpose, and no cell template is given.
  engine::Log::ClearRecent();
  GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
  RecycleScrollRect* list = RecycleScrollRect::Layout(canvas, "List", {400.0f, 400.0f}, nullptr);
  list->ReloadData();
  bool logged = false;
  for (const std::string& line : engine::Log::Recent()) logged |= line.find("Have no dataProvider, please call DoAwake first") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
