// Core and the data tables used with no feature registered behind their interfaces: each path that
// reaches a feature answers neutrally instead of crashing, and the missing registration is logged
// once; once the composition root wires them, the features answer again.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "game/core/HookLog.h"
#include "game/core/IAreaStrip.h"
#include "game/core/IGameFlow.h"
#include "game/core/IGardenSupply.h"
#include "game/core/IInteriorRecords.h"
#include "game/core/IKitchenRecipes.h"
#include "game/core/IOnlineServices.h"
#include "game/core/IQuestProgress.h"
#include "game/core/IScreenSet.h"
#include "game/core/ISeasonEvents.h"
#include "game/core/IShopBanners.h"
#include "game/core/IShopCatalogue.h"
#include "game/core/ITutorialProgress.h"
#include "game/core/InputManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/data/ICustomerRules.h"
#include "game/shell/CoreHooks.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::ItemManager;
using game::SaveManager;

// Counts lines and not occurrences, among the lines logged since the last ClearRecent: a line
// holding the text twice adds one.
int LinesWith(const std::string& text) {
  int n = 0;
  for (const std::string& line : engine::Log::Recent()) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

// The registrations are static and outlast the test, so whoever calls this has to wire the
// features again afterwards.
void UnwireAll() {
  game::IAreaStrip::Set(nullptr);
  game::IGameFlow::Set(nullptr);
  game::IGardenSupply::Set(nullptr);
  game::IInteriorRecords::Set(nullptr);
  game::IKitchenRecipes::Set(nullptr);
  game::IOnlineServices::Set(nullptr);
  game::IQuestProgress::Set(nullptr);
  game::IScreenSet::Set(nullptr);
  game::ISeasonEvents::Set(nullptr);
  game::IShopBanners::Set(nullptr);
  game::IShopCatalogue::Set(nullptr);
  game::ITutorialProgress::Set(nullptr);
  game::ICustomerRules::Set(nullptr);
}

class LowerFolderHooksTest : public manager_test::ManagerTestFixture {
 protected:
  LowerFolderHooksTest() : ManagerTestFixture("lowerhooks") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    // Asked for here so that the save manager exists before a test takes the features away.
    SaveManager::instance();
  }
  void TearDown() override {
    // Runs even when a test stopped halfway, so the fixture's own teardown and the tests after it
    // find the features wired.
    game::Wire_CoreHooks();
    ManagerTestFixture::TearDown();
  }
};

// One row of the parameter table. The table is built before a fixture has set up an engine, so a
// row holds functions that look up the managers when called, not values read in advance.
struct Neutral {
  const char* name;
  // What the interface is called in the log line of its missing registration.
  const char* interfaceName;
  // Runs the core path twice with nothing registered, and says whether its answer was neutral.
  std::function<bool()> unwired;
  // The same path once the features are wired: what the feature answers instead.
  std::function<bool()> wired;
};

// The test library finds this by its argument type and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const Neutral& c, std::ostream* os) { *os << c.name; }

class LowerFolderNeutralTest : public LowerFolderHooksTest, public ::testing::WithParamInterface<Neutral> {};

// At most one log line is allowed, and none is fine: the log-once memory lasts as long as the
// program, so an earlier case may have used up the line for the same interface.
TEST_P(LowerFolderNeutralTest, AnswersNeutrallyUnwiredLogsOnceAndReachesTheFeatureWired) {
  const Neutral& c = GetParam();
  UnwireAll();
  // Drops what setup logged, so the count covers this case alone.
  engine::Log::ClearRecent();
  EXPECT_TRUE(c.unwired()) << c.name;
  EXPECT_TRUE(c.unwired()) << c.name << " (again)";
  // A program's first miss of an interface is logged; later ones stay quiet.
  EXPECT_LE(LinesWith(std::string("nothing implements ") + c.interfaceName), 1) << c.name;

  game::Wire_CoreHooks();
  EXPECT_TRUE(c.wired()) << c.name << " (wired)";
}

// The name has to be in the item catalogue, since the result is used unchecked.
int Code(const std::string& name) { return ItemManager::instance()->Get_ItemInfo(name)->m_iItemCode; }

// The how-to case expects the same answer wired and unwired, so it shows that the path works in
// both states, not that the feature changes it. The others that compare a value expect the
// feature's own answer after wiring.
INSTANTIATE_TEST_SUITE_P(
    Paths, LowerFolderNeutralTest,
    ::testing::Values(
        Neutral{"a shop's item sorts into no shop", "IShopCatalogue",
                [] { return game::UIManager::instance()->Get_ShopType(Code("GreenTea_Leaf")) == ItemManager::SHOP_TYPE::end; },
                [] { return game::UIManager::instance()->Get_ShopType(Code("GreenTea_Leaf")) == ItemManager::SHOP_TYPE::material; }},
        Neutral{"an added item is still counted and saved", "ITutorialProgress",
                [] {
                  ItemManager* items = ItemManager::instance();
                  // Measured on each run, because the case runs twice and the first run has
                  // already raised the count by one.
                  const int before = items->Get_ItemInfo("Soul_Downy")->m_iItemCount;
                  return items->Add_Item(Code("Soul_Downy"), 1) && items->Get_ItemInfo("Soul_Downy")->m_iItemCount == before + 1;
                },
                [] { return ItemManager::instance()->Add_Item(Code("Soul_Downy"), 1); }},
        Neutral{"a quest-gated how-to stays hidden", "IQuestProgress",
                [] { return !SaveManager::instance()->CanDisplay_HowTo(SaveManager::AREA::HARVEST); },
                [] { return !SaveManager::instance()->CanDisplay_HowTo(SaveManager::AREA::HARVEST); }},
        Neutral{"the resource manager hands out no banner cache", "IShopBanners",
                [] { return game::ResourceManager::instance()->BannerController() == nullptr; },
                [] { return game::ResourceManager::instance()->BannerController() != nullptr; }},
        Neutral{"input with no strip of areas moves nothing", "IAreaStrip",
                [] {
                  // The three calls need only come through without a strip; the hall pointer
                  // staying null shows that none was picked up.
                  game::InputManager* input = game::InputManager::instance();
                  input->Update();
                  input->Pause_Hall();
                  input->Reset_Hall();
                  return input->m_areaHall == nullptr && !input->ACTING_CANCLE();
                },
                [] { return game::IAreaStrip::Get().Strip() != nullptr; }},
        Neutral{"the screen registry finds no feature screen", "IScreenSet",
                [] {
                  // Refresh writes no shown dollar text while the screens are missing. The wired
                  // half looks for that same text to be filled.
                  game::UIManager* ui = game::UIManager::instance();
                  ui->Refresh();
                  ui->Set_StoryMode_UI(true);
                  ui->TurnOff_UI();
                  return ui->UI_MAIN() == nullptr && !ui->IsTutorialActive() && ui->m_strShownDollar.empty();
                },
                [] {
                  game::UIManager::instance()->Refresh();
                  return !game::UIManager::instance()->m_strShownDollar.empty();
                }}),
    [](const ::testing::TestParamInfo<Neutral>& info) {
      // Test names may hold only letters, digits and underscores, so "a shop's item" becomes
      // "a_shop_s_item". Two names that differ only in punctuation would collide.
      std::string name;
      // The cast matters because isalnum is undefined for a negative char.
      for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// The count can be exactly one here because no other test asks for this name. A name used
// elsewhere might have been logged already and give zero.
TEST(HookLogTest, AMissingInterfaceIsLoggedOnceHoweverOftenItIsAsked) {
  engine::Log::ClearRecent();
  game::HookLog::Missing("IOnlyThisTestAsks");
  game::HookLog::Missing("IOnlyThisTestAsks");
  game::HookLog::Missing("IOnlyThisTestAsks");
  EXPECT_EQ(LinesWith("nothing implements IOnlyThisTestAsks"), 1);
}

}  // namespace
