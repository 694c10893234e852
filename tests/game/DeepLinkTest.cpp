/*
 * Drives the deep-link receiver through a real engine, with two stub scenes in place of the
 * game's. An address reaches it in one of two ways: set as absoluteURL before the scene holding
 * the receiver loads, or dispatched as an event while the receiver is alive. Frames must be
 * stepped after either, since scene loads are requested first and carried out later. The tests
 * then read the receiver's URL and open area and count the Splash loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/app/DeepLinkEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/ProcessDeepLinkMngr.h"
#include "game/quest/QuestManager.h"

using engine::GameObject;
using game::ProcessDeepLinkMngr;
using game::QuestManager;

namespace {

// Scenes that only count their loads; "Other" holds a receiver of its own, as each scene that has
// one would.
class DeepLinkTest : public ::testing::Test {
 protected:
  // Registering only stores the scene builders; no receiver exists until a test calls Launch.
  void SetUp() override {
    engine::Log::ClearRecent();
    engine_.scenes().Register("Splash", [this] {
      ++splashLoads_;
      MakeReceiver();
    });
    engine_.scenes().Register("Other", [] { MakeReceiver(); });
  }
  static ProcessDeepLinkMngr* MakeReceiver() {
    return GameObject::Create("ProcessDeepLinkMngr")->AddComponent<ProcessDeepLinkMngr>();
  }
  // The address is set before the load is requested, because the receiver is created by that load
  // and should find the address already there.
  void Launch(const std::string& address) {
    engine_.Service<engine::DeepLinkEvents>().absoluteURL = address;
    engine_.scenes().RequestLoad("Other");
    Step();
  }
  void Link(const std::string& address) {
    engine_.Service<engine::DeepLinkEvents>().Dispatch(address);
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Frame(1.0f / 60.0f);
  }
  ProcessDeepLinkMngr* receiver() { return ProcessDeepLinkMngr::Instance.get(); }
  // Objects already marked for destruction are skipped, so a duplicate on its way out does not
  // count as a receiver.
  static size_t Receivers() {
    size_t n = 0;
    for (GameObject* go : engine::Engine::Get().ObjectsInOrder()) {
      if (!go->destroyPending() && go->GetComponent<ProcessDeepLinkMngr>()) ++n;
    }
    return n;
  }

  engine::Engine engine_;
  int splashLoads_ = 0;
};

TEST_F(DeepLinkTest, WithoutALaunchAddressTheUrlReadsNone) {
  Launch("");
  ASSERT_NE(receiver(), nullptr);
  EXPECT_EQ(receiver()->deeplinkURL, "[none]");
  EXPECT_EQ(receiver()->m_openArea, QuestManager::OPEN::END);
}

TEST_F(DeepLinkTest, ALaunchAddressAskingForSplashLoadsItDirectly) {
  // Zero differs from the normal scale of one, so the check further down would notice a load that
  // reset it.
  engine::Time::setTimeScale(0.0f);
  Launch("teashop://open?Splash");
  // Launch has stepped the frame that loads "Other"; this one leaves room for the Splash load that
  // the receiver asks for in turn.
  Step();
  EXPECT_EQ(splashLoads_, 1);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Splash");
  EXPECT_EQ(receiver()->deeplinkURL, "teashop://open?Splash");
  // Not through "Loading": the time scale is left alone.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // The splash's own receiver gave way to the first, which survived the load.
  Step();
  EXPECT_EQ(Receivers(), 1u);
}

// One address with what it should cause: whether Splash loads again, and the open area afterwards,
// where END stands for no area.
struct LinkCase {
  const char* address;
  bool reloads;
  QuestManager::OPEN area;
};
// GoogleTest finds this by argument lookup and prints the address for a failing case instead of
// the struct's raw bytes.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.address; }

class DeepLinkCaseTest : public DeepLinkTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(DeepLinkCaseTest, HandlesTheLinkAddress) {
  const LinkCase& c = GetParam();
  // Starts with no launch address, so whatever happens next comes from the dispatched link alone.
  Launch("");
  Link(c.address);
  Step();
  EXPECT_EQ(receiver()->deeplinkURL, c.address);
  EXPECT_EQ(splashLoads_, c.reloads ? 1 : 0);
  EXPECT_EQ(receiver()->m_openArea, c.area);
}

// Splash must be the whole piece after the first question mark, in the same letter case:
// "Splash?from=mail" reloads, "Splash_Title" and "splash" do not. "_Title" counts in a later piece
// too, as "Main?_Title" shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeepLinkCaseTest,
    ::testing::Values(LinkCase{"teashop://open?Splash", true, QuestManager::OPEN::END},
                      LinkCase{"teashop://open?Splash?from=mail", true, QuestManager::OPEN::END},
                      LinkCase{"teashop://open?Splash_Title", false, QuestManager::OPEN::SPECIAL_SHOP},
                      LinkCase{"teashop://open?Main?_Title", false, QuestManager::OPEN::SPECIAL_SHOP},
                      LinkCase{"teashop://open?splash", false, QuestManager::OPEN::END},
                      LinkCase{"teashop://open", false, QuestManager::OPEN::END}));

TEST_F(DeepLinkTest, AnAddressWithoutAQuestionMarkOnlySetsTheUrl) {
  Launch("");
  Link("teashop://open?Splash_Title");
  // The area has to differ from END at this point, or the next link could reset it without the
  // test noticing.
  ASSERT_EQ(receiver()->m_openArea, QuestManager::OPEN::SPECIAL_SHOP);
  Link("teashop://open_Title");
  EXPECT_EQ(receiver()->deeplinkURL, "teashop://open_Title");
  EXPECT_EQ(receiver()->m_openArea, QuestManager::OPEN::SPECIAL_SHOP);
  // The next link with a "?" decides again.
  Link("teashop://open?Main");
  EXPECT_EQ(receiver()->m_openArea, QuestManager::OPEN::END);
}

TEST_F(DeepLinkTest, ASecondReceiverDestroysItselfAndTheFirstOneKeepsListening) {
  Launch("");
  ProcessDeepLinkMngr* first = receiver();
  // Loading "Other" again creates a second receiver beside the first, which outlives scene
  // changes. The two frames cover the load and the removal of the newcomer.
  engine_.scenes().RequestLoad("Other");
  Step(2);
  EXPECT_EQ(receiver(), first);
  EXPECT_EQ(Receivers(), 1u);
  // Shows that the newcomer's destruction did not cut off the first receiver: a link still causes
  // one Splash load.
  Link("teashop://open?Splash");
  Step();
  EXPECT_EQ(splashLoads_, 1);
  EXPECT_EQ(receiver(), first);
}

}  // namespace
