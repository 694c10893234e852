/*
 * Drives the accessory screen on a running engine and checks what a visit leaves behind in the
 * stock counts, the doll's saved record and the list of newly got items. The fixture builds the
 * canvas, puts the popup manager on it, then adds the screen and lets two frames pass. A dressing
 * visit runs in a fixed order: save the doll, set the stock, initialise the screen with the doll's
 * key, tap accessories, perhaps release them, then confirm. Stock and records sit in manager
 * singletons, so the table's cases set both again themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_DollAcc.h"
#include "game/popup/PopupManager.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using Counts = std::vector<std::pair<std::string, int>>;

// The accessory screen on a doll saved under "13": what confirming (or discarding first) leaves in the
// player's stock and in the doll's record.
class DollAccScreenTest : public manager_test::ManagerTestFixture {
 protected:
  DollAccScreenTest() : ManagerTestFixture("dollaccscreen") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    game::LanguageManager::instance()->Set_Language(game::LanguageManager::Language::kor);
    items = game::ItemManager::instance();
    canvas = engine::Canvas::CreateRoot("Canvas");
    engine::UiBuilder::CreateRect(canvas, "PopupManager", {1080.0f, 1920.0f})->gameObject()->AddComponent<game::PopupManager>();
    engine::GameObject* go = engine::UiBuilder::CreateRect(canvas, "DollAccUI", {1080.0f, 1540.0f})->gameObject();
    screen = go->AddComponent<game::UI_DollAcc>();
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
  // The lookup is dereferenced unchecked, here and in Tap, so a name must be in the catalogue.
  int Code(const std::string& name) { return items->Get_ItemInfo(name)->m_iItemCode; }
  void Tap(const std::string& name) { screen->Set_Acc(*items->Get_ItemInfo(name)); }

  game::ItemManager* items = nullptr;
  engine::GameObject* canvas = nullptr;
  game::UI_DollAcc* screen = nullptr;
};

TEST_F(DollAccScreenTest, ConfirmUsesUpWhatIsSavedAndGivesTheRestBack) {
  struct Case {
    const char* what;
    std::vector<std::string> taps;
    bool discardFirst;
    Counts stock;
    // Name of the item recorded under head_acc_a; empty when the record holds none there.
    std::string savedHead;
  };
  // Stock starts at one of each. In the first case the hat displaces the ribbon, so the ribbon
  // stays at 1 and the hat drops to 0; in the second the scarf leaves the ribbon on, so both drop
  // to 0.
  const std::vector<Case> cases = {
      {"a ribbon tried, then the hat for its place", {"ribbon_pink", "head_d_16"}, false,
       {{"ribbon_pink", 1}, {"head_d_16", 0}, {"scarf_check", 1}}, "head_d_16"},
      {"the ribbon and a scarf tried", {"ribbon_pink", "scarf_check"}, false,
       {{"ribbon_pink", 0}, {"head_d_16", 1}, {"scarf_check", 0}}, "ribbon_pink"},
      {"tries discarded", {"ribbon_pink", "scarf_check"}, true,
       {{"ribbon_pink", 1}, {"head_d_16", 1}, {"scarf_check", 1}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::SaveManager::instance()->Save_DollInfo("13", "토순이", {Code("paper_head_1"), Code("paper_body_1"), Code("paper_ear_1"),
                                                              Code("paper_leg_1"), Code("paper_tail_1")},
                                                 {}, -1, false);
    // Taking away the whole count and adding one brings the item to exactly one, whatever the case
    // before used.
    for (const char* name : {"ribbon_pink", "head_d_16", "scarf_check"}) {
      items->Remove_Item(Code(name), items->Get_ItemInfo(name)->m_iItemCount);
      items->Add_Item(Code(name), 1);
    }
    screen->Init_Doll("13", true);
    ASSERT_EQ(screen->DollKey(), "13");
    for (const std::string& tap : c.taps) Tap(tap);
    if (c.discardFirst) screen->Release();
    screen->Confirm();
    Frames(2);
    for (const auto& [name, count] : c.stock) EXPECT_EQ(items->Get_ItemInfo(name)->m_iItemCount, count) << name;
    auto record = game::SaveManager::instance()->Get_SaveDollInfo("13");
    ASSERT_TRUE(record);
    const std::optional<int> head = record->Get_Deco("head_acc_a");
    // The record holds an item code, so it is turned back into a name; a missing entry becomes the
    // empty string.
    EXPECT_EQ(head ? items->Get_ItemInfo(*head)->m_strVariableName : std::string(), c.savedHead);
    // Confirming lets go of the doll, which is why the next case has to initialise the screen
    // again.
    EXPECT_EQ(screen->DollKey(), "");
    game::PopupManager::instance()->OnClick_RightBox();
    Frames(2);
  }
}

// Without a chosen doll a tap and a confirm change nothing.
TEST_F(DollAccScreenTest, NothingHappensWithoutADoll) {
  items->Add_Item(Code("ribbon_pink"), 1);
  Tap("ribbon_pink");
  screen->Confirm();
  EXPECT_EQ(items->Get_ItemInfo("ribbon_pink")->m_iItemCount, 1);
  // An empty working set shows that the tap itself was ignored, not just the confirm.
  EXPECT_TRUE(screen->Dress().Working().empty());
}

// A newly got accessory marks its tab (not its category) on showing; the visit that showed it as new
// takes it off the list of new items when the screen hides.
TEST_F(DollAccScreenTest, NewAccessoriesAreMarkedOnTheirTabUntilSeen) {
  const int pink = Code("ribbon_pink");
  items->Add_Item(pink, 1);
  // This is a reference to the manager's own list, so the last check sees what the screen removed
  // from it.
  std::vector<int>& fresh = game::UIManager::instance()->GetItemCodes();
  fresh.assign({pink});
  // The screen has been active since set-up; switching it off and on makes it show again with the
  // list now filled.
  screen->gameObject()->SetActive(false);
  screen->gameObject()->SetActive(true);
  Frames(10);
  const std::vector<std::string>& tabs = screen->Tabs();
  const auto at = std::find(tabs.begin(), tabs.end(), "ribbon");
  // Without a match the index below would equal the number of tabs and name a tab past the last
  // one.
  ASSERT_NE(at, tabs.end());
  auto shown = [&](const std::string& path) {
    engine::Transform* t = screen->transform()->Find(path);
    return t && t->gameObject()->activeSelf();
  };
  EXPECT_TRUE(shown("Tabs/Tab_" + std::to_string(at - tabs.begin()) + "/New"));
  EXPECT_FALSE(shown("Categories/Category_head/New"));
  EXPECT_FALSE(shown("Tabs/Tab_0/New"));
  screen->gameObject()->SetActive(false);
  EXPECT_TRUE(fresh.empty());
}

}  // namespace
