/*
 * Starts GameManager on a reduced main scene and checks what it does at start-up, on the back key,
 * and on pause and quit. StartMain builds the scene, so whatever start-up reads (saved values, the
 * installer name, the fixture's two switches) must be set before it is called. After that, tests
 * change the scene, send an event and run frames, then read the popups, the save, the log or the
 * recorded calls. Parameterized suites repeat one flow over many open screens, saved tutorial
 * values and installer names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/UI_Doll.h"
#include "game/events/DailyCheckEvent.h"
#include "game/events/DailyCheckManager.h"
#include "game/events/Popup_DailyCheck.h"
#include "game/events/MiniQuestController.h"
#include "game/events/Popup_MiniQuest.h"
#include "game/hall/AreaManager.h"
#include "game/widgets/ButtonBack.h"
#include "game/hall/UI_Title.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Option.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
#include "game/season/MileageShopManager.h"
#include "game/season/MileageShopUI.h"
#include "game/season/ReproductListUI.h"
#include "game/season/ReproductManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/Tutorial_UI.h"
#include "tests/game/ManagerTestFixture.h"
#include "tests/game/RecordedCalls.h"

namespace fs = std::filesystem;
using engine::GameObject;
using game::GameManager;

namespace {

// The screens the back key looks at, each made hidden, under the registry as "Main" lays them out.
struct Screens {
  GameObject* note;
  GameObject* adventure;
  GameObject* yarnbowl;
  GameObject* option;
  // Kept apart from the option screen, since the how-to view can be open while the options window
  // is closed.
  GameObject* howTo;
  GameObject* todayMenu;
  // Held as the component, because the doll case opens the m_dollMakeUI object found on it rather
  // than the doll object itself.
  game::UI_Doll* doll;
};

GameObject* Hidden(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(false);
  return go;
}

class GameManagerTest : public manager_test::ManagerTestFixture {
 protected:
  GameManagerTest() : ManagerTestFixture("gamemanager") {}

  // The managers GameManager relies on, in their start order, then GameManager and its first frame.
  void StartMain() {
    // The save comes up first, then the screens, then the managers and last GameManager, so that
    // by its first frame the objects it may look at already exist.
    game::SaveManager::instance();
    GameObject* registry = GameObject::Create("UIManager");
    GameObject* mainScreen = GameObject::Create("UI_Main", registry);
    auto* main = mainScreen->AddComponent<game::UI_Main>();
    screens_.note = Hidden("Note", mainScreen);
    screens_.adventure = Hidden("Adventure", mainScreen);
    screens_.yarnbowl = Hidden("Yarnbowl", mainScreen);
    screens_.option = Hidden("Option", mainScreen);
    // The fields and screens_ refer to the same objects, so when a test activates one through
    // screens_, the game code sees that screen as open.
    main->m_noteUI = screens_.note;
    main->m_adventureUI = screens_.adventure;
    main->m_yarnbowlUI = screens_.yarnbowl;
    main->m_optionUI = screens_.option;
    // The window starts hidden, as in the game; its how-to view is a layer of its own.
    GameObject* optionScreen = Hidden("UI_Option", registry);
    screens_.howTo = Hidden("HowTo", registry);
    optionScreen->AddComponent<game::UI_Option>()->m_HowTo = screens_.howTo;
    screens_.doll = GameObject::Create("UI_Doll", registry)->AddComponent<game::UI_Doll>();
    GameObject* title = GameObject::Create("UI_Title", registry);
    screens_.todayMenu = Hidden("TodayMenu", title);
    title->AddComponent<game::UI_Title>()->m_todayMenuPopup = screens_.todayMenu;
    // A scene that carries the opening script holds it hidden among the screens.
    if (withOpening_) opening_ = Hidden("Tutorial", registry)->AddComponent<game::Tutorial>();
    // Added only after the screens stand under the registry, so none of them is missing when the
    // component comes to life.
    registry->AddComponent<game::UIManager>();
    // The opening script is connected by hand, and only in a test that asked for one; otherwise
    // the field is left as UIManager has it.
    if (opening_) game::UIManager::instance()->m_UI_Tuto = opening_;

    game::AreaManager::instance();
    // The first tutorial's guide group of the overlay.
    tutorialObject_ = GameObject::Create("FirstTutorial");
    // The guide group is created in either case, but only an overlay that lists it lets
    // TutorialManager know of it. Tests about the group's removal must therefore turn withOverlay_
    // on.
    if (withOverlay_) {
      auto* overlay = GameObject::Create("Tutorial_UI")->AddComponent<game::Tutorial_UI>();
      overlay->m_tutoObjects.push_back(tutorialObject_);
      game::TutorialManager::instance()->Set_Overlay(overlay);
    }
    gm_ = GameManager::instance();
    // The scene's event managers have started, as in the game, before anything is opened.
    game::MiniQuestController::instance();
    // Runs the first frame, so a test begins with a scene that has already started.
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }
  // The key is only queued here; the frame that follows delivers it. One call is one press,
  // handled completely before the checks.
  void PressBack() {
    engine::Input::Enqueue({engine::InputEvent::Kind::BackKey});
    Step();
  }
  game::SimplePopupController* popups() { return game::PopupManager::instance()->m_simplePopupController; }
  std::string General(const std::string& key) { return game::SaveManager::instance()->Get_GeneralInfo(key); }

  Screens screens_{};
  // A Ref rather than a plain pointer: it reads as false once the object is destroyed, which is
  // how the tests see that the group was dropped.
  engine::Ref<GameObject> tutorialObject_;
  // Both switches are read inside StartMain, so setting them later has no effect.
  bool withOpening_ = false;
  bool withOverlay_ = false;
  engine::Ref<game::Tutorial> opening_;
  GameManager* gm_ = nullptr;
};

TEST_F(GameManagerTest, BackKeyWithNothingOpenOpensTheQuitPopupThatTheBackdropCannotClose) {
  StartMain();
  PressBack();
  // Stops the test here if no popup opened, because the next line takes a reference to the first
  // entry.
  ASSERT_EQ(popups()->m_openPopups.size(), 1u);
  const auto& quit = popups()->m_openPopups[0];
  EXPECT_EQ(quit.code, "simplepopup36");
  // Without the right box there is no backdrop to tap, and the empty right handler means that the
  // left button is the only action on offer.
  EXPECT_FALSE(quit.useRightBox);
  EXPECT_FALSE(quit.right);
  ASSERT_TRUE(quit.left);
  EXPECT_FALSE(engine::Application::isQuitRequested());
  // Calls the handler directly, as a press on the button would. The check before it shows that
  // opening the popup does not request the quit by itself.
  quit.left();
  EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST_F(GameManagerTest, NoKeyNoPopup) {
  StartMain();
  // Guards the tests above and below: the quit popup must come from the key, not from frames
  // passing.
  Step(5);
  EXPECT_TRUE(popups()->m_openPopups.empty());
}

// One thing that can be open. The function runs after StartMain, when the managers and screens it
// touches exist.
struct Blocker {
  const char* what;
  std::function<void(GameManagerTest&, Screens&)> open;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Blocker& b, std::ostream* os) { *os << b.what; }

class GameManagerBackKeyTest : public GameManagerTest, public ::testing::WithParamInterface<Blocker> {};

TEST_P(GameManagerBackKeyTest, AnythingOpenKeepsTheQuitPopupAway) {
  StartMain();
  GetParam().open(*this, screens_);
  // Taken after the blocker has opened, since a simple popup is itself an entry in this list and
  // may rightly be there.
  const size_t before = popups()->m_openPopups.size();
  PressBack();
  // The back key may close what is open (a simple popup closes itself), but never adds the quit popup.
  EXPECT_LE(popups()->m_openPopups.size(), before) << GetParam().what;
  // The count alone would miss a swap: if the press closed the one open popup and opened the quit
  // popup, the size would still be 1. So each remaining code is checked too.
  for (const auto& open : popups()->m_openPopups) EXPECT_NE(open.code, "simplepopup36") << GetParam().what;
}

// A new object is active from the start and, without a parent, depends on no other object to be
// visible.
GameObject* Shown(const std::string& name) { return GameObject::Create(name); }

// Each entry is a test of its own with a fresh fixture, so what one blocker leaves in a manager
// does not reach the next. A new screen that should hold back the quit popup belongs in this list.
INSTANTIATE_TEST_SUITE_P(
    Screens, GameManagerBackKeyTest,
    ::testing::Values(
        Blocker{"a simple popup", [](GameManagerTest&, Screens&) {
                  game::PopupManager::instance()->Initiate_SimplePopup("simplepopup23", nullptr, nullptr, "Icon", "", 0, "");
                }},
        Blocker{"the backdrop", [](GameManagerTest&, Screens&) { game::PopupManager::instance()->m_rightBox = Shown("RightBox"); }},
        Blocker{"a how-to picture", [](GameManagerTest&, Screens&) { game::PopupManager::instance()->m_howTo = Shown("HowTo"); }},
        Blocker{"the book", [](GameManagerTest&, Screens& s) { s.note->SetActive(true); }},
        Blocker{"the how-to pages", [](GameManagerTest&, Screens& s) { s.howTo->SetActive(true); }},
        Blocker{"a shop", [](GameManagerTest&, Screens&) {
                  // A shop counts as open while one of its lists is shown in the frame.
                  game::StoreManager* store = game::StoreManager::instance();
                  // The frame alone is not enough, so a list is built inside it: Shop holds List,
                  // and List holds Currency, the object given to the manager.
                  store->m_shopUI = Shown("Shop");
                  store->m_longShopScroll = GameObject::Create("Currency", GameObject::Create("List", store->m_shopUI.get()));
                }},
        Blocker{"the adventures", [](GameManagerTest&, Screens& s) { s.adventure->SetActive(true); }},
        Blocker{"the yarn bowl", [](GameManagerTest&, Screens& s) { s.yarnbowl->SetActive(true); }},
        Blocker{"the options", [](GameManagerTest&, Screens& s) { s.option->SetActive(true); }},
        Blocker{"the season pass", [](GameManagerTest&, Screens&) { game::SeasonPassManager::instance()->m_seasonPass = Shown("Pass"); }},
        Blocker{"the doll screens", [](GameManagerTest&, Screens& s) { s.doll->m_dollMakeUI->SetActive(true); }},
        Blocker{"the today's menu", [](GameManagerTest&, Screens& s) { s.todayMenu->SetActive(true); }},
        Blocker{"the re-release list", [](GameManagerTest&, Screens&) { game::ReproductManager::instance()->m_reproductListUI = Shown("List")->AddComponent<game::ReproductListUI>(); }},
        Blocker{"a mini-quest", [](GameManagerTest&, Screens&) { game::MiniQuestController::instance()->m_popup = Shown("MiniQuest")->AddComponent<game::Popup_MiniQuest>(); }},
        Blocker{"a screen's popup on the stack",
                [](GameManagerTest&, Screens&) { game::PopupManager::instance()->Push_Popup(Shown("OrderCard"), nullptr); }}));

// A screen that closes itself on the press keeps it, whichever of the two is updated first.
TEST_F(GameManagerTest, AScreenClosedByTheBackKeyDoesNotLetTheQuitPopupFollow) {
  // The button closes its own screen on the same press that GameManager sees. If GameManager
  // looked only at what is still open, it could find nothing and add the quit popup in that very
  // frame.
  StartMain();
  GameObject* screen = GameObject::Create("Bag");
  GameObject::Create("Back", screen)->AddComponent<game::ButtonBack>()->m_UIObject = screen;
  PressBack();
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_TRUE(popups()->m_openPopups.empty());
  // With the screen gone, the second press must bring the quit popup, which shows that the first
  // was used up by the screen and that the block does not last.
  PressBack();
  ASSERT_EQ(popups()->m_openPopups.size(), 1u);
  EXPECT_EQ(popups()->m_openPopups[0].code, "simplepopup36");
}

TEST_F(GameManagerTest, TheFirstBackKeyClosesAnOpenCheckInOrMileageShopOnly) {
  StartMain();
  engine::Ref<GameObject> checkIn = Shown("CheckIn");
  game::DailyCheckManager* checks = game::DailyCheckManager::instance();
  checks->Check_Popups();
  auto* event = GameObject::Create("CheckInEvent")->AddComponent<game::DailyCheckEvent>();
  event->m_daily = checkIn->AddComponent<game::Popup_DailyCheck>();
  // Placed at the front, so this event comes before whatever the list already holds.
  checks->m_dailyCheckEvents.insert(checks->m_dailyCheckEvents.begin(), engine::Ref<game::DailyCheckEvent>(event));
  engine::Ref<GameObject> mileage = Shown("Mileage");
  game::MileageShopManager::instance()->m_shopUI = mileage->AddComponent<game::MileageShopUI>();

  // Three presses peel off one layer each: the check-in, then the mileage shop, and only then does
  // the quit popup appear. The shop still being active after the first press shows that one press
  // never closes both.
  PressBack();
  EXPECT_FALSE(checkIn->activeSelf());
  EXPECT_TRUE(mileage->activeSelf());
  EXPECT_TRUE(popups()->m_openPopups.empty());
  PressBack();
  EXPECT_FALSE(mileage->activeSelf());
  EXPECT_TRUE(popups()->m_openPopups.empty());
  PressBack();
  EXPECT_EQ(popups()->m_openPopups.size(), 1u);
}

// A saved "Tuto" text and whether start-up should take it as a finished tutorial.
struct TutoCase {
  const char* saved;
  bool skips;
};
void PrintTo(const TutoCase& c, std::ostream* os) { *os << "Tuto \"" << c.saved << "\""; }

class GameManagerTutoTest : public GameManagerTest, public ::testing::WithParamInterface<TutoCase> {};

TEST_P(GameManagerTutoTest, SkipsTheFirstTutorialOnlyWhenTutoReadsAsTrue) {
  // Written before StartMain, because the start-up decides about the tutorial from the saved
  // value.
  game::SaveManager::instance()->Save_GeneralInfo("Tuto", GetParam().saved);
  // Past the first run's terms: the first tutorial waits for them.
  game::SaveManager::instance()->Save_GeneralFlag("SignTerms", true);
  withOverlay_ = true;
  StartMain();
  Step();
  // There are three outcomes, not two: a true value skips the tutorial, an empty one starts it,
  // and any other text does neither.
  if (GetParam().skips) {
    EXPECT_TRUE(recorded::Details("TutorialManager", "Started").empty());
    // The guide group is destroyed, not just hidden, and the area can be moved around at once.
    EXPECT_FALSE(tutorialObject_);
    EXPECT_TRUE(game::AreaManager::instance()->m_isMoveable);
  } else if (std::string(GetParam().saved).empty()) {
    const auto started = recorded::Enums<game::TutorialManager::STATE>("TutorialManager", "Started");
    // Exactly one start is expected; a second would mean that the tutorial was launched again in a
    // later frame. It also protects the index on the next line.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], game::TutorialManager::STATE::start);
    EXPECT_TRUE(tutorialObject_);
    // The first tutorial runs: "Tuto" is written only at its end.
    EXPECT_TRUE(game::TutorialManager::instance()->m_isTuto);
    EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("Tuto"), "");
  } else {
    // A value that is neither true nor empty: the start-up asks, but the first tutorial is due only on an
    // empty value, so nothing runs and the value stays; the manager drops the group of a first play that
    // can no longer come.
    EXPECT_TRUE(recorded::Details("TutorialManager", "Started").empty());
    EXPECT_FALSE(tutorialObject_);
    EXPECT_FALSE(game::TutorialManager::instance()->m_isTuto);
    EXPECT_EQ(game::SaveManager::instance()->Get_GeneralInfo("Tuto"), std::string(GetParam().saved));
  }
}

// Two things could play the first tutorial. When the scene carries an opening script, UIManager
// reports a tutorial as active while TutorialManager has started nothing, so they never run
// together.
TEST_F(GameManagerTest, AnOpeningScriptOnTheSceneIsShownAsTheFirstPlayInsteadOfTheManagersOwn) {
  game::SaveManager::instance()->Save_GeneralFlag("SignTerms", true);
  withOpening_ = true;
  StartMain();
  // Several frames, so that a late start by the manager would be caught as well.
  Step(3);
  ASSERT_TRUE(opening_);
  EXPECT_TRUE(game::UIManager::instance()->IsTutorialActive());
  EXPECT_TRUE(recorded::Details("TutorialManager", "Started").empty());
  EXPECT_FALSE(game::TutorialManager::instance()->m_isTuto);
}

// The accepted forms show that letter case and surrounding spaces are ignored: "  True " counts as
// true. "1" and "yes" do not, so code that saves this value must write the word itself.
INSTANTIATE_TEST_SUITE_P(Values, GameManagerTutoTest,
                         ::testing::Values(TutoCase{"True", true}, TutoCase{"true", true}, TutoCase{"  True ", true},
                                           TutoCase{"False", false}, TutoCase{"1", false}, TutoCase{"yes", false},
                                           TutoCase{"", false}));

TEST_F(GameManagerTest, StartFixesTheApplicationSettings) {
  // Set to values other than the expected ones, so the checks can pass only if start-up really
  // overwrites them: 30 becomes 60 and 1 becomes 0.
  engine::Application::setTargetFrameRate(30);
  engine::Application::setVSyncCount(1);
  StartMain();
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::Application::vSyncCount(), 0);
  EXPECT_TRUE(engine::Application::runInBackground());
  EXPECT_FALSE(engine::Application::multiTouchEnabled());
}

TEST_F(GameManagerTest, ReviewTimeIsWrittenOnPauseAndQuitButNotOnReturn) {
  StartMain();
  // A text the game would not write itself, so a later read tells whether the value was written
  // again or left alone.
  game::SaveManager::instance()->Save_GeneralInfo("ReviewTime", "unset");
  // False means coming back from a pause, which must leave the value untouched.
  engine_->SendPause(false);
  EXPECT_EQ(General("ReviewTime"), "unset");
  engine_->SendPause(true);
  EXPECT_EQ(General("ReviewTime"), "600");

  // Put back before the quit; otherwise the value written by the pause would still be there and
  // the last check would prove nothing.
  game::SaveManager::instance()->Save_GeneralInfo("ReviewTime", "unset");
  engine_->SendQuit();
  EXPECT_EQ(General("ReviewTime"), "600");
}

TEST_F(GameManagerTest, ReviewTimeIsNotWrittenOnceTheReviewWasShown) {
  StartMain();
  // Set after the start and before the pause, because the flag is consulted when the pause
  // arrives.
  gm_->m_isRivewShow = true;
  game::SaveManager::instance()->Save_GeneralInfo("ReviewTime", "unset");
  engine_->SendPause(true);
  EXPECT_EQ(General("ReviewTime"), "unset");
}

// An installer's package name and the market it should lead to.
struct MarketCase {
  const char* installer;
  GameManager::Market market;
};
void PrintTo(const MarketCase& c, std::ostream* os) { *os << "installer \"" << c.installer << "\""; }

class GameManagerMarketTest : public GameManagerTest, public ::testing::WithParamInterface<MarketCase> {};

TEST_P(GameManagerMarketTest, TheInstallerNameGivesTheMarket) {
  // Must come before StartMain, as the market is worked out while GameManager starts.
  engine::Application::setInstallerName(GetParam().installer);
  StartMain();
  EXPECT_EQ(gm_->m_eMarket, GetParam().market);
  EXPECT_EQ(gm_->Get_Market(), GetParam().market);
  // The name follows the text with no space, as in "The installName Is !!!com.android.vending".
  // For the empty installer this only checks that the fixed text was logged, so the market line
  // below carries that case.
  EXPECT_TRUE(engine::Log::Contains(std::string("The installName Is !!!") + GetParam().installer));
  EXPECT_TRUE(engine::Log::Contains("The DownMarket Is !!!" + GameManager::Name(GetParam().market)));
}

// Several package names share the Onestore market, so the mapping is many to one. An empty name
// and one that is not in the mapping both fall back to Other instead of failing.
INSTANTIATE_TEST_SUITE_P(Installers, GameManagerMarketTest,
                         ::testing::Values(MarketCase{"com.android.vending", GameManager::Market::Google},
                                           MarketCase{"com.skt.skaf.A000Z00040", GameManager::Market::Onestore},
                                           MarketCase{"com.kt.olleh.storefront", GameManager::Market::Onestore},
                                           MarketCase{"com.kt.olleh.istore", GameManager::Market::Onestore},
                                           MarketCase{"android.lgt.appstore", GameManager::Market::Onestore},
                                           MarketCase{"com.lguplus.appstore", GameManager::Market::Onestore},
                                           MarketCase{"", GameManager::Market::Other},
                                           MarketCase{"com.amazon.venezia", GameManager::Market::Other}));

}  // namespace
