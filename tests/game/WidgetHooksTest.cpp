// The widgets' hooks: each test of this program runs with them wired as the game wires them; without
// a registration each hook gives a neutral answer and says so once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/core/SaveDollInfo.h"
#include "game/shell/WidgetHooks.h"
#include "game/tutorial/TutorialManager.h"
#include "game/core/IAreaStrip.h"
#include "game/widgets/IButtonTimers.h"
#include "game/widgets/IDollLook.h"
#include "game/widgets/IItemSlotContext.h"
#include "game/widgets/IRoulettePrize.h"
#include "game/widgets/IShopAccess.h"
#include "game/widgets/ITutorialState.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

// The widgets built by the tests below and by every other test of the program ask the features as
// the game's do.
class WiredWidgetHooks : public ::testing::Environment {
 public:
  // Runs once before the first test of the program, so tests that know nothing of the hooks still
  // find them wired.
  void SetUp() override { game::Wire_WidgetHooks(); }
};
// Initialising this variable registers the environment before the tests start; the pointer itself
// is not read. GoogleTest takes ownership of the object, so it must not be deleted here.
const ::testing::Environment* const kWired = ::testing::AddGlobalTestEnvironment(new WiredWidgetHooks);

class WidgetHooksTest : public manager_test::ManagerTestFixture {
 protected:
  WidgetHooksTest() : ManagerTestFixture("widget-hooks") {}

  // The hooks are shared by the whole program. Wiring them again here, even after a failed test,
  // keeps an unwired state from leaking into the tests that follow.
  void TearDown() override {
    game::Wire_WidgetHooks();
    ManagerTestFixture::TearDown();
  }

  // The first two hooks are reset with an empty value, the others with a null pointer.
  static void Unwire() {
    game::IButtonTimers::Set({});
    game::ITutorialState::Set({});
    game::IAreaStrip::Set(nullptr);
    game::IItemSlotContext::Set(nullptr);
    game::IDollLook::Set(nullptr);
    game::IRoulettePrize::Set(nullptr);
    game::IShopAccess::Set(nullptr);
  }

  // Matches the name anywhere in a line of the recent log, so each case needs a name that no other
  // case's message contains.
  static int LinesNaming(const std::string& hook) {
    auto lines = engine::Log::Recent();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(hook) != std::string::npos; }));
  }
};

TEST_F(WidgetHooksTest, NothingRegisteredAnswersNeutrallyAndSaysSoOnce) {
  Unwire();
  // A bare object with one image on it serves as both the slot that is asked about and the doll to
  // be dressed.
  engine::GameObject* go = engine::GameObject::Create("Slot");
  engine::Component* slot = go->AddComponent<engine::Image>();
  struct Case {
    const char* hook;
    std::function<bool(engine::GameObject& go, const engine::Component& slot)> neutral;
  };
  const Case cases[] = {
      {"IButtonTimers::adCoolTime", [](auto&, auto&) { return game::IButtonTimers::AdCoolTime() == 0.0f; }},
      {"IButtonTimers::signBoardTime", [](auto&, auto&) { return game::IButtonTimers::SignBoardTime() == 0.0f; }},
      {"ITutorialState", [](auto&, auto&) { return !game::ITutorialState::Running(); }},
      {"IAreaStrip", [](auto&, auto&) {
         // Returns nothing that could be compared, so the case passes if the call comes back; the
         // log count then does the real check.
         game::IAreaStrip::Get().GiveBack();
         return true;
       }},
      {"IItemSlotContext",
       [](auto&, auto& slot) {
         auto& c = game::IItemSlotContext::Get();
         return !c.InItemPopup(slot) && !c.InSpinningWheel(slot) && !c.InStoreButton(slot) && c.SeasonCode().empty();
       }},
      {"IDollLook",
       [](auto& go, auto&) {
         game::IDollLook::Get().Dress(game::SaveDollInfo{}, &go);
         game::IDollLook::Get().Dress({"paper_head_3"}, {}, &go);
         game::IDollLook::Get().Mark_Special(&go, 3);
         // Dressing and marking without a registration must leave the object untouched, so it
         // still has no children. Three calls in one row still add up to a single log line.
         return go.transform()->childCount() == 0;
       }},
      {"IRoulettePrize",
       [](auto&, auto&) {
         auto& p = game::IRoulettePrize::Get();
         p.Pack_DollItems(1, 1);
         p.Count_QuestRoulette();
         // The item packed just before is not reported as packed, because nothing was there to
         // keep it.
         return !p.Is_PackDollItem(1);
       }},
      {"IShopAccess",
       [](auto& go, auto&) {
         auto& s = game::IShopAccess::Get();
         s.Open_Shop(game::ItemManager::SHOP_TYPE::material, "doll", "thread");
         s.Close_Shop();
         return !s.Holds_Shop(go);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hook);
    EXPECT_TRUE(c.neutral(*go, *slot));
    EXPECT_TRUE(c.neutral(*go, *slot));  // a second ask stays quiet
    // Exactly one line after two asks: none would mean a silent fallback, two would mean that it
    // repeats itself.
    EXPECT_EQ(LinesNaming(c.hook), 1);
  }
}

TEST_F(WidgetHooksTest, WiredTutorialStateFollowsTheTutorial) {
  game::Wire_WidgetHooks();
  game::TutorialManager* tutorial = game::TutorialManager::instance();
  for (bool running : {true, false}) {
    // The flag is changed after the wiring, so the hook has to read the current value on each ask
    // and not one copied earlier.
    tutorial->m_isTuto = running;
    EXPECT_EQ(game::ITutorialState::Running(), running);
  }
  // False is also the neutral answer, so the second pass alone could not tell a wired hook from an
  // unregistered one; the log can.
  EXPECT_EQ(LinesNaming("nothing implements"), 0);
}

}  // namespace
