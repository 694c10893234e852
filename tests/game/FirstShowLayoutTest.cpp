// Screens whose contents are laid out on their first showing: nothing of them stands before, everything
// stands (once) after, filled as the screen fills it when it opens.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/garden/UI_Adventure.h"
#include "game/mainscreen/UI_Option.h"
#include "game/mainscreen/UI_OptionLayout.h"
#include "game/season/ReproductLayout.h"
#include "game/season/ReproductManager.h"
#include "game/season/ReproductUI.h"
#include "game/widgets/FirstShowLayout.h"
#include "game/widgets/SelectScroll_ItemDoll.h"
#include "tests/game/PopupTestFixture.h"

namespace {

using engine::GameObject;

// Looks at direct children only. Each comparison adds 0 or 1, so a layout that ran twice would
// show up as 2 instead of passing as merely present.
int ChildrenNamed(const GameObject* go, const std::string& name) {
  int count = 0;
  for (const engine::Transform* child : go->transform()->children()) count += child->gameObject()->name() == name;
  return count;
}

class FirstShowLayoutTest : public popup_test::PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    Build();
  }
};

TEST_F(FirstShowLayoutTest, TheLayoutRunsOnceOnTheFirstShowingAndNeverForAScreenNeverShown) {
  GameObject* screen = GameObject::Create("Screen", engine::Canvas::CreateRoot("Root"));
  // Hidden before the component is added, so that adding it to an active object cannot count as
  // the first showing.
  screen->SetActive(false);
  auto* contents = screen->AddComponent<game::FirstShowLayout>();
  int runs = 0;
  contents->layout = [&runs, screen] {
    ++runs;
    GameObject::Create("Body", screen);
  };
  // A frame passes while the screen is hidden, to show that the frame loop alone does not start
  // the layout.
  Step();
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(contents->LaidOut());
  // Two showings with a hiding between them must still give one run and one "Body".
  screen->SetActive(true);
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(contents->LaidOut());
  EXPECT_EQ(ChildrenNamed(screen, "Body"), 1);
  // Asked for outright, a screen lays itself out before it shows, and only once.
  GameObject* other = GameObject::Create("Other", engine::Canvas::CreateRoot("Root2"));
  other->SetActive(false);
  auto* early = other->AddComponent<game::FirstShowLayout>();
  // Shares the counter with the first screen, which left it at 1. The direct LayOut call makes it
  // 2, and the showing afterwards must not make it 3.
  early->layout = [&runs] { ++runs; };
  early->LayOut();
  other->SetActive(true);
  EXPECT_EQ(runs, 2);
}

TEST_F(FirstShowLayoutTest, TheOptionsWindowLaysItsPagesOutWhenFirstOpenedWithItsTexts) {
  game::UI_Option* option = game::UI_OptionLayout::Build(engine::Canvas::CreateRoot("Options"), nullptr);
  GameObject* window = option->gameObject();
  EXPECT_FALSE(window->activeSelf());
  EXPECT_EQ(ChildrenNamed(window, "Frame"), 0);
  // The how-to view stands from the start: the game-information popup opens it without the window.
  ASSERT_TRUE(option->m_HowTo);
  // References to widgets inside the window stay empty until the layout has run, so code that uses
  // them must not assume the window has been opened.
  EXPECT_FALSE(option->m_titleText);
  window->SetActive(true);
  EXPECT_EQ(ChildrenNamed(window, "Frame"), 1);
  // An ASSERT rather than an EXPECT, because the next line dereferences the text and would crash
  // if the layout had not filled it in.
  ASSERT_TRUE(option->m_titleText);
  EXPECT_EQ(option->m_titleText->text, popups_->GetOutputContext("system_0114"));
  // A first opening lands on the game page, with the account page laid out but hidden.
  EXPECT_TRUE(option->m_gameOption->activeSelf());
  EXPECT_FALSE(option->m_accountOption->activeSelf());
  // The window is closed first, so the account page can be active in the hierarchy only if the
  // click handler opens the window again itself. The frame count staying at 1 shows that this
  // second opening reuses the pages.
  window->SetActive(false);
  option->OnClick_GoToAccountOption();
  EXPECT_EQ(ChildrenNamed(window, "Frame"), 1);
  EXPECT_TRUE(option->m_accountOption->activeInHierarchy());
}

TEST_F(FirstShowLayoutTest, TheReReleaseSaleLaysItsCardOutWhenFirstShown) {
  GameObject* registry = engine::Canvas::CreateRoot("Registry");
  game::ReproductLayout::Build(registry);
  // Build leaves the sale window with the manager, hidden and without its card, so the test
  // fetches it from there instead of from a return value.
  game::ReproductUI* sale = game::ReproductManager::instance()->m_reproductUI.get();
  ASSERT_NE(sale, nullptr);
  EXPECT_FALSE(sale->gameObject()->activeSelf());
  EXPECT_EQ(ChildrenNamed(sale->gameObject(), "Card"), 0);
  EXPECT_FALSE(sale->m_warning);
  // Showing the object directly is enough to bring the card and its text; no call on the sale
  // itself is needed.
  sale->gameObject()->SetActive(true);
  EXPECT_EQ(ChildrenNamed(sale->gameObject(), "Card"), 1);
  ASSERT_TRUE(sale->m_warning);
  EXPECT_EQ(sale->m_warning->text, popups_->GetOutputContext("system_0881"));
  ASSERT_TRUE(sale->m_teaPackage);
}

TEST_F(FirstShowLayoutTest, TheAdventureWindowLaysItsWidgetsOutWhenFirstShown) {
  game::UI_Adventure* window = game::UI_Adventure::Layout(engine::Canvas::CreateRoot("Main"));
  // The window exists and can be referenced, but its button is neither among its children nor in
  // its field yet.
  EXPECT_EQ(ChildrenNamed(window->gameObject(), "BtnGo"), 0);
  EXPECT_FALSE(window->m_btnGo);
  window->gameObject()->SetActive(true);
  EXPECT_EQ(ChildrenNamed(window->gameObject(), "BtnGo"), 1);
  ASSERT_TRUE(window->m_btnGo);
  // Checks the first doll slot only, as a sign that the layout filled the slots too.
  EXPECT_TRUE(window->m_dollSlots[0]);
  // The open doll picker still lies over the whole window.
  EXPECT_EQ(window->m_dollPicker->transform()->GetSiblingIndex(),
            static_cast<int>(window->transform()->childCount()) - 1);
}

}  // namespace
