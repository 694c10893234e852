/*
 * Builds small UI trees in code, runs engine frames over them and checks where the layout groups
 * and size fitters put things. A test makes a container under the shared canvas, adds a group and
 * children, and calls Step so that a frame applies the layout. It then reads the result through
 * Placement, which turns world rectangles into offsets from the container's top left. Changes made
 * after a Step show in the rectangles after the next one, except where a test calls the rebuilder
 * directly. The fixture for invalidation also reads how many layouts the last pass rebuilt, to
 * tell a needed rebuild from a wasted one.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// The cast is unchecked, so the object's transform must really be a RectTransform.
RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Holds one engine and one root canvas. GoogleTest constructs a new fixture object for each test,
// so no layout state held in these members carries over.
class LayoutTest : public ::testing::Test {
 protected:
  // The engine is a member and is therefore constructed before SetUp runs, so it already exists
  // when the canvas is created.
  void SetUp() override { canvas = Canvas::CreateRoot("Canvas"); }
  // Runs n frames of a sixtieth of a second each. One frame is the default because the tests
  // expect a layout to settle within a single frame.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60.0f);
  }
  // A container of the given size, its top left at the screen point (100, 1800).
  GameObject* Container(Vector2 size) {
    GameObject* go = GameObject::Create("Container", canvas, true);
    RectTransform* rt = RectOf(go);
    // With both anchors on the same corner the size delta is the size itself, and the position
    // counts from the bottom left. The pivot at the top left then makes a 300 x 1000 box reach
    // from y 1800 down to y 800, and a box that grows taller keeps its top in place.
    rt->setAnchors({0, 0}, {0, 0});
    rt->setPivot({0, 1});
    rt->setSizeDelta(size);
    rt->setAnchoredPosition({100, 1800});
    return go;
  }
  // A child whose size wishes come from a LayoutElement alone. Passing -1 leaves the preference
  // for that axis unstated, as the row tests do for the height.
  GameObject* Child(GameObject* parent, float preferredHeight, float preferredWidth = -1) {
    GameObject* go = GameObject::Create("Child", parent, true);
    auto* le = go->AddComponent<LayoutElement>();
    le->setPreferredHeight(preferredHeight);
    le->setPreferredWidth(preferredWidth);
    return go;
  }
  // A child's place as offsets from its container's top left: x right, y down.
  static Rect Placement(GameObject* child) {
    Rect parent = RectOf(child->transform()->parent()->gameObject())->worldRect();
    Rect r = RectOf(child)->worldRect();
    // World y grows upward, so the distance down is the parent's top edge minus the child's. A
    // parent top of 1800 and a child top of 1770 give y = 30.
    return {r.x - parent.x, parent.yMax() - r.yMax(), r.width, r.height};
  }

  Engine engine;
  GameObject* canvas = nullptr;
};

// One alignment together with the top offset it must produce in the 1000 px column below.
struct AlignmentCase {
  TextAnchor alignment;
  float firstTop;  // offset of the first child's top from the container's top
};

class VerticalAlignmentTest : public LayoutTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(VerticalAlignmentTest, ColumnHonoursPaddingSpacingAndAlignment) {
  GameObject* box = Container({300, 1000});
  auto* group = box->AddComponent<VerticalLayoutGroup>();
  // The sides come in the order left, right, top, bottom: the checks below find x at 10, the width
  // at 300 - 10 - 20 = 270 and the first top at 30.
  group->padding = RectOffset(10, 20, 30, 40);
  group->spacing = 5;
  // With expansion off the children keep their preferred heights, and the spare height is left
  // over for the alignment to distribute.
  group->childForceExpandHeight = false;
  group->childAlignment = GetParam().alignment;
  GameObject* a = Child(box, 100);
  // The inactive child and the ignored one are 500 px tall, so counting either by mistake would
  // push the preferred height far beyond 225.
  GameObject* hidden = Child(box, 500);
  hidden->SetActive(false);
  GameObject* ignored = Child(box, 500);
  ignored->GetComponent<LayoutElement>()->setIgnoreLayout(true);
  // An arbitrary position that the group must not overwrite, checked after the frame.
  RectOf(ignored)->setAnchoredPosition({7, 7});
  GameObject* b = Child(box, 50);
  Step();

  // Everything laid out takes 30 + 100 + 5 + 50 + 40 = 225 of the 1000 px.
  Rect ra = Placement(a), rb = Placement(b);
  EXPECT_FLOAT_EQ(ra.y, GetParam().firstTop);
  EXPECT_FLOAT_EQ(ra.height, 100);
  // 105 is the first child's 100 plus one gap of 5. Two skipped children stand between a and b in
  // the child list, and neither adds a gap of its own.
  EXPECT_FLOAT_EQ(rb.y, GetParam().firstTop + 105);
  EXPECT_FLOAT_EQ(rb.height, 50);
  EXPECT_FLOAT_EQ(ra.x, 10);
  EXPECT_FLOAT_EQ(ra.width, 270);  // expanded across the width inside the padding
  EXPECT_EQ(RectOf(ignored)->anchoredPosition(), (Vector2{7, 7}));
  EXPECT_FLOAT_EQ(group->preferredHeight(), 225);
}

// The spare height is 1000 - 225 = 775. Upper alignment puts none of it above the children, middle
// puts half (30 + 387.5 = 417.5) and lower puts all of it (805).
INSTANTIATE_TEST_SUITE_P(Alignments, VerticalAlignmentTest,
                         ::testing::Values(AlignmentCase{TextAnchor::UpperLeft, 30},
                                           AlignmentCase{TextAnchor::MiddleLeft, 30 + 775 * 0.5f},
                                           AlignmentCase{TextAnchor::LowerLeft, 30 + 775}));

TEST_F(LayoutTest, FlexibleChildrenShareTheSurplusAndReverseArrangementFlipsTheRow) {
  GameObject* box = Container({600, 100});
  auto* group = box->AddComponent<HorizontalLayoutGroup>();
  group->childForceExpandWidth = false;
  GameObject* fixed = Child(box, -1, 100);
  GameObject* flex = Child(box, -1, 100);
  // Both children prefer 100, which leaves 600 - 200 = 400 spare. Just this one has a flexible
  // width, so it takes the whole surplus and ends at 500.
  flex->GetComponent<LayoutElement>()->setFlexibleWidth(1);
  Step();
  EXPECT_FLOAT_EQ(Placement(fixed).width, 100);
  EXPECT_FLOAT_EQ(Placement(flex).x, 100);
  EXPECT_FLOAT_EQ(Placement(flex).width, 500);

  // Reversal changes the order and not the sizes: the flexible child now fills 0 to 500 and the
  // fixed one starts at 500.
  group->reverseArrangement = true;
  Step();
  EXPECT_FLOAT_EQ(Placement(flex).x, 0);
  EXPECT_FLOAT_EQ(Placement(fixed).x, 500);
}

TEST_F(LayoutTest, DisabledGroupLeavesChildrenWhereTheyAre) {
  GameObject* box = Container({300, 1000});
  auto* group = box->AddComponent<VerticalLayoutGroup>();
  GameObject* a = Child(box, 100);
  // The group places the child once while it is enabled, so the next frame shows that disabling it
  // really stops the writes.
  Step();
  group->setEnabled(false);
  // A working group would move the child back to its own slot, so finding this position unchanged
  // proves that nothing was laid out.
  RectOf(a)->setAnchoredPosition({42, -42});
  Step();
  EXPECT_EQ(RectOf(a)->anchoredPosition(), (Vector2{42, -42}));
}

TEST_F(LayoutTest, FitterGrowsContentAroundTenNestedRowsInOneFrame) {
  // The height of 10 is just a start value that the fitter must replace.
  GameObject* content = Container({500, 10});
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->spacing = 10;
  column->childForceExpandHeight = false;
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<GameObject*> rows;
  for (int i = 0; i < 10; ++i) {
    // Each row's height comes from its own group, which reads its cell.
    GameObject* row = GameObject::Create("Row", content, true);
    // The row has no LayoutElement, so the column can learn its height only after the row's group
    // has measured the cell. Sizes must therefore travel from the innermost cell up to the fitter
    // before positions are handed down, all within the single Step.
    row->AddComponent<HorizontalLayoutGroup>();
    Child(row, 80, 120);
    rows.push_back(row);
  }
  Step();
  // Ten rows have nine gaps between them: 800 + 90 = 890. The last row starts after nine rows and
  // nine gaps, at 9 * 90 = 810.
  EXPECT_FLOAT_EQ(RectOf(content)->size().y, 10 * 80 + 9 * 10);
  EXPECT_FLOAT_EQ(Placement(rows[9]).y, 9 * 90);
  EXPECT_FLOAT_EQ(Placement(rows[9]->transform()->GetChild(0)->gameObject()).height, 80);

  // Hiding a row takes away its 80 px and also one gap, so the content shrinks from 890 to 800.
  rows[9]->SetActive(false);
  Step();
  EXPECT_FLOAT_EQ(RectOf(content)->size().y, 9 * 80 + 8 * 10);
}

TEST_F(LayoutTest, ForceRebuildLaysOutAtOnce) {
  GameObject* content = Container({500, 10});
  content->AddComponent<VerticalLayoutGroup>();
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Child(content, 70);
  Child(content, 30);
  // No frame runs in this test, so the height of 70 + 30 = 100 can come from this call alone.
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(content));
  EXPECT_FLOAT_EQ(RectOf(content)->size().y, 100);
}

TEST_F(LayoutTest, TextsAndImagesGiveTheirMeasuredSizes) {
  GameObject* row = Container({10, 10});
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 4;
  auto* fitter = row->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto* text = GameObject::Create("Label", row, true)->AddComponent<Text>();
  text->text = "Jasmine tea";
  auto* icon = GameObject::Create("Icon", row, true)->AddComponent<Image>();
  auto sprite = std::make_shared<Sprite>();
  // The icon gets no LayoutElement, so the 64 and 200 expected below must come from the sprite's
  // size.
  sprite->size = {64, 200};
  icon->sprite = sprite;
  Step();
  // Guards the sum below: if the text measured as zero, a width of 68 would pass without showing
  // that text is measured.
  ASSERT_GT(text->preferredWidth(), 0);
  EXPECT_FLOAT_EQ(RectOf(row)->size().x, text->preferredWidth() + 4 + 64);
  // Along the row the widths add up with one gap of 4, while across it the tallest child decides
  // the height.
  EXPECT_FLOAT_EQ(RectOf(row)->size().y, std::max(text->preferredHeight(), 200.0f));
}

// A constraint and a number of cells, with the columns and rows the grid must form from them.
struct GridCase {
  GridLayoutGroup::Constraint constraint;
  int count;
  int columns;
  int rows;
};

class GridConstraintTest : public LayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridConstraintTest, CellsFillRowsByTheConstraint) {
  GameObject* box = Container({1000, 10});
  auto* grid = box->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  grid->constraint = GetParam().constraint;
  // Set for each case, though the flexible one expects 9 columns and so must not be bound by it.
  grid->constraintCount = 3;
  box->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<GameObject*> cells;
  // The cells carry no size wishes of their own, because the grid gives each one its cellSize.
  for (int i = 0; i < GetParam().count; ++i) cells.push_back(GameObject::Create("Cell", box, true));
  Step();
  // Collects the distinct offsets, so the set sizes count columns and rows. Cells in one column
  // must have exactly equal x values, as the set compares floats without tolerance.
  std::set<float> xs, ys;
  for (GameObject* c : cells) {
    Rect p = Placement(c);
    EXPECT_FLOAT_EQ(p.width, 100);
    EXPECT_FLOAT_EQ(p.height, 50);
    xs.insert(p.x);
    ys.insert(p.y);
  }
  EXPECT_EQ(static_cast<int>(xs.size()), GetParam().columns);
  EXPECT_EQ(static_cast<int>(ys.size()), GetParam().rows);
  // Row by row from the upper left: the fifth cell opens the second row when there are 4 columns.
  Rect second = Placement(cells[GetParam().columns]);
  // The cell at index columns is the first to wrap, so each case needs more cells than columns.
  // One row and one gap put it at 50 + 5 = 55.
  EXPECT_FLOAT_EQ(second.x, 0);
  EXPECT_FLOAT_EQ(second.y, 55);
  // The last row has no gap below it: three rows take 3 * 55 - 5 = 160.
  EXPECT_FLOAT_EQ(RectOf(box)->size().y, GetParam().rows * 55.0f - 5);
}

// Seven cells in 3 columns need 3 rows. With 3 rows fixed, the columns are the count divided by 3
// and rounded up: 7 gives 3 and 10 gives 4. The flexible grid takes what fits in 1000 px: nine
// cells need 9 * 100 + 8 * 10 = 980, ten would need 1090.
INSTANTIATE_TEST_SUITE_P(Constraints, GridConstraintTest,
                         ::testing::Values(GridCase{GridLayoutGroup::Constraint::FixedColumnCount, 7, 3, 3},
                                           GridCase{GridLayoutGroup::Constraint::FixedRowCount, 7, 3, 3},
                                           GridCase{GridLayoutGroup::Constraint::FixedRowCount, 10, 4, 3},
                                           GridCase{GridLayoutGroup::Constraint::Flexible, 20, 9, 3}));

TEST_F(LayoutTest, GridStartCornerMirrorsThePlacement) {
  // Exactly two cells by two with their gaps: 2 * 100 + 10 by 2 * 50 + 5.
  GameObject* box = Container({210, 105});
  auto* grid = box->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  grid->startCorner = GridLayoutGroup::Corner::LowerRight;
  GameObject* first = GameObject::Create("Cell", box, true);
  GameObject::Create("Cell", box, true);
  GameObject::Create("Cell", box, true);
  Step();
  // The first cell sits in the lower right corner, at 210 - 100 = 110 across and 105 - 50 = 55
  // down.
  EXPECT_FLOAT_EQ(Placement(first).x, 110);
  EXPECT_FLOAT_EQ(Placement(first).y, 55);
}


// Only layouts that something changed in are laid out again, and a change anywhere inside a layout
// reaches the layouts it stands in.
class LayoutInvalidationTest : public LayoutTest {
 protected:
  // Describes the latest layout pass, so read it straight after the Step in question, before
  // another frame replaces the number.
  int Rebuilds() { return LayoutRebuilder::Instance()->lastRebuilds(); }
  // A column that fits its rows, each row a group fitted round a text.
  GameObject* Column(std::vector<Text*>& labels, int rows) {
    GameObject* content = Container({10, 10});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < rows; ++i) {
      GameObject* row = GameObject::Create("Row", content, true);
      row->AddComponent<HorizontalLayoutGroup>();
      auto* label = GameObject::Create("Label", row, true)->AddComponent<Text>();
      label->text = "tea";
      // Lets a long label run on in one line instead of wrapping, so that a longer text shows as a
      // wider column.
      label->horizontalOverflow = HorizontalWrapMode::Overflow;
      // Labels are appended in row order, so with a vector that starts empty labels[i] belongs to
      // row i.
      labels.push_back(label);
    }
    return content;
  }
};

TEST_F(LayoutInvalidationTest, AChangedTextDeepInsideMarksEveryLayoutAboveItAndNothingElse) {
  std::vector<Text*> labels;
  GameObject* content = Column(labels, 3);
  std::vector<Text*> others;
  GameObject* other = Column(others, 2);
  // Settles the layouts still pending from building both columns. Without it the idle frame below
  // would have work to do.
  Step();
  const float width = RectOf(content)->size().x;
  const float otherWidth = RectOf(other)->size().x;
  ASSERT_GT(width, 0);
  Step();
  EXPECT_EQ(Rebuilds(), 0) << "an unchanged frame lays nothing out";

  labels[1]->text = "a much longer name of a tea";
  Step();
  // The text stands in two nested groups, its row and the column, yet the count is one: the nested
  // layouts are rebuilt together from the outermost one.
  EXPECT_EQ(Rebuilds(), 1) << "only the column the text stands in";
  EXPECT_GT(RectOf(content)->size().x, width);
  // Neither group has padding here, so the widest label alone sets the width of the whole column.
  EXPECT_FLOAT_EQ(RectOf(content)->size().x, labels[1]->preferredWidth());
  EXPECT_FLOAT_EQ(RectOf(other)->size().x, otherWidth);

  // A style change that makes the text bigger counts as a change of the text.
  const float height = RectOf(content)->size().y;
  labels[2]->fontSize = 72;
  Step();
  EXPECT_GT(RectOf(content)->size().y, height);
}

TEST_F(LayoutInvalidationTest, ChildListActivityAndSizeChangesMarkTheirLayout) {
  GameObject* box = Container({300, 1000});
  auto* column = box->AddComponent<VerticalLayoutGroup>();
  column->childForceExpandHeight = false;
  GameObject* a = Child(box, 100);
  GameObject* b = Child(box, 50);
  Step();
  EXPECT_FLOAT_EQ(Placement(b).y, 100);

  // A new child, placed first.
  GameObject* first = Child(box, 30);
  // Child appends at the end, so the new one is moved to the front before the frame runs. Its 30
  // px push a to 30 and b to 30 + 100 = 130.
  first->transform()->SetAsFirstSibling();
  Step();
  EXPECT_FLOAT_EQ(Placement(a).y, 30);
  EXPECT_FLOAT_EQ(Placement(b).y, 130);

  // One turned off: the others close up.
  a->SetActive(false);
  Step();
  EXPECT_FLOAT_EQ(Placement(b).y, 30);

  // A child's preferred size told through its element.
  first->GetComponent<LayoutElement>()->setPreferredHeight(60);
  Step();
  EXPECT_FLOAT_EQ(Placement(b).y, 60);

  // Moved out of the group: the others close up; the one moved is left where it is.
  first->transform()->SetParent(canvas->transform(), false);
  Step();
  // The child a is still inactive, so b is the last one laid out and takes the top.
  EXPECT_FLOAT_EQ(Placement(b).y, 0);
}

TEST_F(LayoutInvalidationTest, AResizedPanelLaysOutTheLayoutsInsideItAndAHiddenOneWhenItShows) {
  GameObject* panel = Container({400, 300});
  GameObject* list = GameObject::Create("List", panel, true);
  // Ties the list's size to the panel's. The test then resizes just the panel, and the list's
  // group must notice although nothing was set on the list itself.
  RectOf(list)->Stretch();
  list->AddComponent<HorizontalLayoutGroup>();
  GameObject* left = Child(list, -1, 10);
  GameObject* right = Child(list, -1, 10);
  Step();
  // Width expansion is left on, so the spare 380 is split evenly: 10 + 190 = 200 for each child.
  // At 600 px the same split gives 300.
  EXPECT_FLOAT_EQ(Placement(right).x, 200);

  RectOf(panel)->setSizeDelta({600, 300});
  Step();
  EXPECT_FLOAT_EQ(Placement(right).x, 300);
  EXPECT_FLOAT_EQ(Placement(left).width, 300);

  // Changed while hidden: laid out when it shows again.
  panel->SetActive(false);
  RectOf(panel)->setSizeDelta({800, 300});
  // A frame passes while the panel is hidden, so the resize must still be remembered when it is
  // shown again. Half of 800 then puts the right child at 400.
  Step();
  panel->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(Placement(right).x, 400);
}

}  // namespace
