// The category and sub-category tabs: the label table, the taps forwarded to the owning screen or the
// store with their sounds, the NEW badge and the newly obtained items, and the looks.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/store/ButtonCategory.h"
#include "game/store/ButtonSubCategory.h"
#include "game/widgets/NewIcon.h"
#include "tests/game/StoreFixture.h"

namespace {

using engine::GameObject;
using game::ButtonCategory;
using game::ButtonSubCategory;

// A plain TEST, since looking up a label code needs none of the fixture's game state. The two tab
// kinds are checked side by side because one key can name different codes: "SeasonPass" gives
// system_0067 on a category tab and system_0652 on a sub-category tab.
TEST(ShopTabsLabelTest, EachKeyNamesItsCodeOnItsKindOfTab) {
  struct Case {
    // Also printed when a check fails, to tell which row broke.
    const char* key;
    const char* category;     // "" where the category tab shows the key itself
    const char* subCategory;  // "" where the sub-category tab shows the key itself
  } cases[] = {
      {"all", "system_0136", "system_0136"},
      {"currency", "system_0070", "system_0070"},
      {"package", "system_0068", "system_0068"},
      {"SeasonPass", "system_0067", "system_0652"},
      {"Item", "system_0069", "system_0069"},
      {"heart", "system_0510", "system_0510"},
      {"dollar", "system_0509", "system_0509"},
      {"ad", "system_0139", "system_0653"},
      {"daily", "", "system_0651"},
      {"rec", "", "system_0650"},
      {"SET", "", "system_0480"},
      {"hall", "", "system_0654"},
      {"tea_mat", "system_0080", "system_0080"},
      {"cup", "system_0086", "system_0086"},
      {"tea", "system_0083", "system_0083"},
      {"flowertea", "system_0084", "system_0084"},
      {"fruittea", "system_0084", "system_0084"},
      {"nontea", "system_0085", "system_0085"},
      {"etc", "system_0085", "system_0085"},
      {"harvest", "system_0081", "system_0081"},
      {"seed", "system_0091", "system_0091"},
      {"pot", "system_0092", "system_0092"},
      {"dirt", "system_0093", "system_0093"},
      {"doll", "system_0082", "system_0082"},
      {"paper", "system_0090", "system_0090"},
      {"thread", "system_0088", "system_0088"},
      {"cotton", "system_0089", "system_0089"},
      {"ool", "system_0179", "system_0179"},
      {"head", "", "system_0371"},
      {"ear", "", "system_0372"},
      {"body", "", "system_0373"},
      {"leg", "", "system_0374"},
      {"tail", "", "system_0375"},
      {"back", "", "system_0376"},
      {"c_tea", "", "system_0098"},
      {"c_doll", "", "system_0099"},
      {"c_harvest", "", "system_0405"},
      {"c_etc", "", "system_0376"},
      {"wall", "system_0071", "system_0071"},
      {"funiture", "system_0072", "system_0072"},
      {"deco", "system_0073", "system_0073"},
      {"walldeco", "system_0074", "system_0074"},
      {"wall_funiture", "system_0075", "system_0075"},
      {"ceiling", "system_0076", "system_0076"},
      {"letter", "system_0137", ""},
      {"pack", "system_0138", ""},
      // Once fixed Korean words, now texts of both languages.
      {"buff", "label_shoptab_buff", "label_shoptab_buff"},
      {"add", "label_shoptab_add", "label_shoptab_add"},
      {"dilution", "label_shoptab_dilution", "label_shoptab_dilution"},
      {"unknown_key", "", ""},
  };
  for (const Case& c : cases) {
    // An empty code is how LabelCode reports a key it has no text for, so the "" rows check that
    // the key is absent from that tab's table.
    EXPECT_EQ(ButtonCategory::LabelCode(c.key), c.category) << c.key;
    EXPECT_EQ(ButtonSubCategory::LabelCode(c.key), c.subCategory) << c.key;
  }
  // A key the table lacks (an option page's own label) is shown as it is, with no lookup.
  EXPECT_EQ(ButtonCategory::TranslateCategory_Kor("알림"), "알림");
  // "letter" has a code on the category tab (system_0137) but none here, so the sub-category tab
  // must hand the key back and not borrow the other tab's label.
  EXPECT_EQ(ButtonSubCategory::TranslateCategory_Kor("letter"), "letter");
}

class ShopTabsTest : public store_test::StoreFixture {
 protected:
  // The base set-up runs first and the logs are cleared after it, so calls or sounds it may leave
  // behind can't upset the tests that compare the whole sound list.
  void SetUp() override {
    StoreFixture::SetUp();
    engine::Recorder::Get().Clear();
    game::SoundManager::instance()->m_playedAudio.clear();
  }
  // A tab with a label, a NEW badge that is on and, for a category tab, a selected mark.
  template <class Tab>
  Tab* MakeTab() {
    // The cast picks the Transform overload of Create; a parent can also be passed as a
    // GameObject, as the children below do, so a bare nullptr would not say which is meant.
    GameObject* go = GameObject::Create("Tab", static_cast<engine::Transform*>(nullptr), true);
    auto* tab = go->AddComponent<Tab>();
    tab->m_categoryNameText = GameObject::Create("Text", go, true)->template AddComponent<engine::Text>();
    // The badge starts on, so finding it off later proves that the tap cleared it.
    GameObject::Create("NewIcon", go, true)->template AddComponent<game::NewIcon>()->IsActive(true);
    // For a sub-category tab this branch is dropped at compile time, so that type needs no
    // m_select.
    if constexpr (std::is_same_v<Tab, ButtonCategory>) tab->m_select = GameObject::Create("Select", go, true);
    return tab;
  }
  // The tab must have a NewIcon below it, because the result is used without a null check.
  static bool BadgeOn(engine::Component* tab) { return tab->GetComponentInChildren<game::NewIcon>(true)->IsActive(); }
  // Returns the manager's own list, not a copy: clearing it here empties the log that later taps
  // write to.
  std::vector<std::string>& Sounds() { return game::SoundManager::instance()->m_playedAudio; }
};

TEST_F(ShopTabsTest, LabelsComeInThePlayersLanguage) {
  EXPECT_EQ(ButtonCategory::TranslateCategory_Kor("ad"), "광고");
  EXPECT_EQ(ButtonSubCategory::TranslateCategory_Kor("ad"), "광고 선물");
  EXPECT_EQ(ButtonSubCategory::TranslateCategory_Kor("add"), "첨가물");
  // Both keys share system_0085, so the two texts are compared with each other and no wording is
  // fixed here.
  EXPECT_EQ(ButtonSubCategory::TranslateCategory_Kor("nontea"), ButtonSubCategory::TranslateCategory_Kor("etc"));
}

TEST_F(ShopTabsTest, ACategoryTapGoesToItsOwnerOrTheStore) {
  ButtonCategory* owned = MakeTab<ButtonCategory>();
  owned->SetCategory("doll");
  // Captured by reference, so it has to outlive every tap on this tab, including the mailbox tap
  // at the end.
  std::string heard;
  owned->SetOwner([&heard](const std::string& category) { heard = category; });
  owned->ClickCategoryButton();
  EXPECT_EQ(heard, "doll");
  EXPECT_FALSE(BadgeOn(owned));
  EXPECT_TRUE(owned->m_select->activeSelf());
  EXPECT_EQ(owned->m_categoryNameText->color, game::Constant::g_colRealWhite);

  // No owner is set on this one, which sends its tap to the store.
  ButtonCategory* shop = MakeTab<ButtonCategory>();
  shop->SetCategory("harvest");
  shop->ClickCategoryButton();
  EXPECT_EQ(engine::Recorder::Get().Last("StoreManager", "ChangeCategory"), "harvest");
  // One sound for each tap so far, in order: the owned tab plays sfx_button2, the store's tab
  // sfx_button1.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"sfx_button2", "sfx_button1"}));

  shop->ChangeColor_Default();
  EXPECT_FALSE(shop->m_select->activeSelf());
  EXPECT_EQ(shop->m_categoryNameText->color, game::Constant::g_colMain);

  // The mailbox's tap: the owner's call and the look, no sound.
  Sounds().clear();
  owned->OnClick_MailCategoryButton();
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(ShopTabsTest, ASubCategoryTapDropsTheNewItemsUnlessItsOwnerKeepsThem) {
  game::ItemManager::ItemInfo* seed = Item(91001, "Test_Seed", 1);
  // Matches the sub-category both tabs below are set to, which ties the new item to their taps.
  seed->m_strSubCategory = "seed";
  // A reference to the live list, so the checks below see what each tap removes without fetching
  // it again.
  std::vector<int>& got = game::UIManager::instance()->m_getItemCodes;
  got = {91001};

  ButtonSubCategory* package = MakeTab<ButtonSubCategory>();
  package->SetSubCategory("interior", "seed");
  int taps = 0;
  package->SetOwner([&taps](const std::string&, const std::string&) { ++taps; }, true);
  package->ClickSubCategoryButton();
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(BadgeOn(package));
  // The true passed to SetOwner keeps the new items: the badge goes off, yet 91001 stays listed.
  EXPECT_EQ(got, (std::vector<int>{91001}));

  ButtonSubCategory* shop = MakeTab<ButtonSubCategory>();
  shop->SetSubCategory("harvest", "seed");
  shop->ClickSubCategoryButton();
  // The store gets both the category and the sub-category; Join puts the expected pair into the
  // recorder's own form.
  EXPECT_EQ(engine::Recorder::Get().Last("StoreManager", "ChangeSubCategory"), engine::Recorder::Join({"harvest", "seed"}));
  EXPECT_TRUE(got.empty());
  // Unlike category tabs, both routes play the same sound here.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"sfx_button2", "sfx_button2"}));

  shop->ChangeColor_Select();
  EXPECT_EQ(shop->m_categoryNameText->color, game::Constant::g_colDarkMain);
  shop->ChangeColor_Default_Interior();
  EXPECT_EQ(shop->m_categoryNameText->color, game::Constant::g_colGrey);
}

TEST(ShopTabsNoStoreTest, ATapWithNeitherOwnerNorStoreDoesNothing) {
  // Stands in for the fixture, which would bring a store along. It is declared first so that it
  // outlives the use of the objects created below.
  engine::Engine engine;
  GameObject* go = GameObject::Create("Tab", static_cast<engine::Transform*>(nullptr), true);
  auto* tab = go->AddComponent<ButtonCategory>();
  GameObject::Create("NewIcon", go, true)->AddComponent<game::NewIcon>()->IsActive(true);
  tab->ClickCategoryButton();
  // A badge still on shows that the tap gave up before changing the tab's look.
  EXPECT_TRUE(go->GetComponentInChildren<game::NewIcon>(true)->IsActive());
  // Checked after the tap, so it also shows that tapping did not bring a store into being.
  EXPECT_EQ(ButtonCategory::Get_StoreIfAny(), nullptr);
}

}  // namespace
