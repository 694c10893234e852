/*
 * Checks ButtonShelf, a tab that lives in a row with others and is choosable, a toggle or
 * disabled. The fixture lays out three tabs, and each reports its index to a shared list when
 * tapped. Tests tap the tabs and compare that list, the tabs' modes and their pictures. The last
 * two tests cover tabs that are copied and tabs that are set up under a hidden parent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/widgets/ButtonShelf.h"

using game::ButtonShelf;
using MODE = game::ButtonShelf::MODE;

namespace {

class ShelfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    row_ = engine::GameObject::Create("Row", canvas, true);
    for (int i = 0; i < 3; ++i) {
      tabs_.push_back(ButtonShelf::Layout(row_, "Tab" + std::to_string(i)));
      // The first argument enables the tab and the second makes it a toggle, so all three start as
      // ordinary tabs that can be chosen.
      tabs_.back()->Init(true, false);
      // The index passed here is what the callback gets back, so clicked_ records which tabs were
      // tapped and in what order.
      tabs_.back()->Init_Func(i, [this](int index) { clicked_.push_back(index); });
    }
  }
  engine::GameObject* AddIcon(ButtonShelf* tab) { return tab->transform()->Find("AddIcon")->gameObject(); }
  engine::Engine engine_;
  engine::GameObject* row_ = nullptr;
  std::vector<ButtonShelf*> tabs_;
  std::vector<int> clicked_;
};

// Tapping 0, then 2, then 2 again leaves only tab 2 chosen, and the callback still runs for the
// repeated tap.
TEST_F(ShelfTest, ChoosingATabUnchoosesItsNeighbours) {
  tabs_[0]->OnClick();
  tabs_[2]->OnClick();
  EXPECT_EQ(tabs_[0]->Mode(), MODE::UNCHOOSE);
  EXPECT_EQ(tabs_[2]->Mode(), MODE::CHOOSE);
  tabs_[2]->OnClick();  // a chosen tab is chosen again
  EXPECT_EQ(tabs_[2]->Mode(), MODE::CHOOSE);
  EXPECT_EQ(clicked_, (std::vector<int>{0, 2, 2}));
  EXPECT_EQ(tabs_[1]->m_text->text, "1");
}

TEST_F(ShelfTest, DisabledTabCallsBackButKeepsItsLook) {
  // Calling Init again changes the state but keeps the callback given in SetUp, which is why index
  // 1 still arrives below.
  tabs_[1]->Init(false, false);
  EXPECT_TRUE(AddIcon(tabs_[1])->activeSelf());
  EXPECT_EQ(tabs_[1]->m_text->color, game::Constant::g_colGrey);
  tabs_[1]->OnClick();
  EXPECT_EQ(clicked_, std::vector<int>{1});
  EXPECT_EQ(tabs_[1]->Mode(), MODE::DISABLE);
}

// A toggle tab neither unchooses its neighbour nor depends on it: tab 0 stays chosen while tab 1
// goes on and off with each tap.
TEST_F(ShelfTest, ToggleTabFlipsAndLeavesOthersAlone) {
  tabs_[0]->OnClick();
  tabs_[1]->Init(true, true);
  tabs_[1]->OnClick();
  EXPECT_EQ(tabs_[1]->Mode(), MODE::CHOOSE);
  EXPECT_EQ(tabs_[0]->Mode(), MODE::CHOOSE);
  tabs_[1]->OnClick();
  EXPECT_EQ(tabs_[1]->Mode(), MODE::UNCHOOSE);
  EXPECT_FALSE(AddIcon(tabs_[1])->activeSelf());
}

}  // namespace

namespace {

// A tab copied from a laid-out one answers its own taps, not the original's.
TEST_F(ShelfTest, ACopiedTabTapsItself) {
  engine::GameObject* copy = engine::GameObject::Instantiate(tabs_[0]->gameObject(), row_->transform());
  auto* tab = copy->GetComponent<ButtonShelf>();
  tab->Init(true, false);
  tab->Init_Func(7, [this](int index) { clicked_.push_back(index); });
  // The tap goes through the button's event and not straight to OnClick, so it reveals which tab
  // the copied listener belongs to. If that were still the original, the list would hold 0 instead
  // of 7.
  tab->onClick.Invoke();
  EXPECT_EQ(clicked_, std::vector<int>{7});
}

}  // namespace

namespace {

// Tabs a screen copies while it is hidden are set up before their Awake runs: each state still shows
// its drawn picture, never a plain box.
TEST_F(ShelfTest, ATabSetUpUnderAHiddenScreenShowsItsStatePicture) {
  engine::GameObject* hidden = engine::GameObject::Create("Hidden", row_, true);
  // The parent is switched off before the tab is laid out, which keeps the tab's Awake from
  // running ahead of Init.
  hidden->SetActive(false);
  ButtonShelf* tab = ButtonShelf::Layout(hidden, "Tab");
  const auto picture = [](const char* name) {
    return game::ResourceManager::instance()->Get_Sprite(game::ResourceManager::ATLAS::UIButton, name);
  };
  // Both rows run on the same tab, so the second also checks that the picture changes with the
  // state.
  const struct {
    bool active;
    MODE mode;
    const char* picture;
  } cases[] = {{true, MODE::UNCHOOSE, "button_inven_base_2"}, {false, MODE::DISABLE, "button_inven_base_1"}};
  for (const auto& c : cases) {
    tab->Init(c.active, false);
    EXPECT_EQ(tab->Mode(), c.mode);
    auto* image = tab->GetComponent<engine::Image>();
    // Stops the test on a missing sprite: if the atlas lookup gave null as well, the comparison
    // below would pass with two nulls.
    ASSERT_NE(image->sprite, nullptr) << c.picture;
    EXPECT_EQ(image->sprite, picture(c.picture)) << c.picture;
  }
}

}  // namespace
