/*
 * Runs short script texts through a ScenarioRunner that has the game's commands registered, then
 * checks the returned value and the error text. A script that should pass has to return 0, while
 * ExpectErrors wants 1 together with a given piece of the error stream. Each test gets its own
 * temporary data folder and runner, and Run puts the fresh command in front of the script, so the
 * cases of a table do not build on one another. Commands that need the game are tried both with
 * and without a launch line before them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/teashop/GameScriptCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptArgs.h"
#include "game/popup/PopupManager.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

// The game's script commands on an empty scene: the managers they reach are made on first use, as the
// game's own first use makes them.
class ScenarioRunnerGameCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the six X characters, so the template has to be a
    // writable string and not a literal.
    std::string tmpl = "/tmp/script-game-XXXXXX";
    root_ = mkdtemp(tmpl.data());
    engine::ScenarioOptions o;
    o.dataDir = root_.string();
    o.resourcesDir = manager_test::BuiltResources();
    o.startScene = "Empty";
    // The name registered here has to match startScene above; the builder does nothing, which
    // keeps the scene empty.
    o.onEngine = [](engine::Engine& e) { e.scenes().Register("Empty", [] {}); };
    runner_ = std::make_unique<engine::ScenarioRunner>(o);
    // The commands go into this one runner, so the call has to follow its construction and come
    // before the first Run.
    game::GameScriptCommands::Register(*runner_);
  }
  void TearDown() override {
    // The runner goes before the folder it works in is deleted.
    runner_.reset();
    std::filesystem::remove_all(root_);
  }

  // Every script starts on an empty data folder.
  int Run(const std::string& script) {
    // Both streams live as long as the test, so they are emptied here; otherwise ExpectErrors
    // could find its text in the output of an earlier run.
    out_.str({});
    err_.str({});
    return runner_->RunText("fresh\n" + script, "game.txt", out_, err_);
  }

  // The error is searched for as a part of the output, so a case can give just the piece that
  // matters, such as "found 'lots'".
  struct Case {
    const char* script;
    const char* error;
  };
  // The checks are EXPECT and not ASSERT, so one failing case does not hide the ones after it; the
  // script and its whole error text are printed to tell them apart.
  void ExpectErrors(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(Run(c.script), 1) << c.script;
      EXPECT_NE(err_.str().find(c.error), std::string::npos) << c.script << "\n" << err_.str();
    }
  }

  std::filesystem::path root_;
  std::unique_ptr<engine::ScenarioRunner> runner_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// No script here launches the game, yet the errors are about the arguments: these are checked
// before the command asks whether the game runs. The upper bound is the largest 32-bit int, so
// 3000000000 is refused. The lowest count differs by command: set takes 0, take item starts at 1.
TEST_F(ScenarioRunnerGameCommandsTest, BadArgumentsNameTheCommandAndWhatItExpected) {
  ExpectErrors({
      {"set\n", "error: expected general, dollar, heart or tutorial (usage: set general"},
      {"set money 5\n", "error: expected general, dollar, heart or tutorial, found 'money'"},
      {"set dollar -5\n", "error: expected a whole number from 0 to 2147483647, found '-5' (usage: set general"},
      {"set dollar lots\n", "found 'lots'"},
      {"set heart 1.5\n", "found '1.5'"},
      {"set heart 3000000000\n", "found '3000000000'"},
      {"set dollar 5 6\n", "error: too many arguments"},
      {"set tutorial maybe\n", "error: expected on or off, found 'maybe'"},
      {"take thing GreenTea_Leaf 1\n", "error: expected item, found 'thing' (usage: take item VARIABLE_NAME COUNT)"},
      {"take item GreenTea_Leaf 0\n", "error: expected a whole number from 1 to 2147483647, found '0'"},
      {"take item GreenTea_Leaf\n", "error: too few arguments (usage: take item VARIABLE_NAME COUNT)"},
      {"time stop\n", "error: expected pause or resume, found 'stop' (usage: time pause|resume)"},
      {"check time stopped\n", "error: expected paused or running, found 'stopped' (usage: check time paused|running)"},
      {"check no-item\n", "error: too few arguments (usage: check no-item VARIABLE_NAME)"},
      {"check no-toast a b\n", "error: too many arguments (usage: check no-toast"},
      {"check toast\n", "error: too few arguments (usage: check toast"},
      {"wipe-save Main extra\n", "error: too many arguments (usage: wipe-save [SCENE])"},
  });
}

// The arguments are valid here, so the missing game is what stops the command. The time and toast
// checks report it as the state they found, the others as an error of the command.
TEST_F(ScenarioRunnerGameCommandsTest, CommandsThatNeedTheGameSaySoWhenItIsNotRunning) {
  ExpectErrors({
      {"set dollar 5\n", "error: set dollar: the game is not running"},
      {"set tutorial on\n", "error: set tutorial: the game is not running"},
      {"take item GreenTea_Leaf 1\n", "error: take item: the game is not running"},
      {"check no-item GreenTea_Leaf\n", "error: check no-item: the game is not running"},
      {"time pause\n", "error: time pause: the game is not running"},
      {"wipe-save\n", "error: wipe-save: the game is not running"},
      {"check time paused\n", "found: (the game is not running)"},
      {"check no-toast\n", "found: (the game is not running)"},
  });
}

TEST_F(ScenarioRunnerGameCommandsTest, AnItemNotHeldIsCheckedByAKnownNameOnly) {
  EXPECT_EQ(Run("launch\ncheck no-item GreenTea_Leaf\ngive item GreenTea_Leaf 2\ncheck item GreenTea_Leaf 2\n"
                "take item GreenTea_Leaf 2\ncheck no-item GreenTea_Leaf\n"),
            0)
      << err_.str();
  ExpectErrors({
      // A typo must not pass for an item not held.
      {"launch\ncheck no-item GreenTea_Leef\n", "error: check no-item: no item named GreenTea_Leef"},
      {"launch\ngive item GreenTea_Leaf 2\ncheck no-item GreenTea_Leaf\n", "expected: no GreenTea_Leaf held\n  found: 2 held"},
      {"launch\ngive item GreenTea_Leaf 2\ntake item GreenTea_Leaf 3\n",
       "error: take item: GreenTea_Leaf holds 2, fewer than 3"},
      {"launch\ntake item Nope 1\n", "error: take item: no item named Nope"},
  });
}

// Pausing twice and resuming once leaves the time running, so a pause is a state and not a count.
// Setting money replaces the amount held, and 0 is accepted.
TEST_F(ScenarioRunnerGameCommandsTest, MoneyTimeAndTheTutorialFlagAreSetAsTheGameSetsThem) {
  EXPECT_EQ(Run("launch\nset dollar 150\ncheck item Dollar 150\nset heart 0\ncheck item Heart 0\n"
                "check time running\ntime pause\ntime pause\ncheck time paused\ntime resume\ncheck time running\n"
                "set tutorial on\nset tutorial off\n"),
            0)
      << err_.str();
  // The money is saved: a relaunch reads it back.
  EXPECT_EQ(Run("launch\nset dollar 4321\nrelaunch\ncheck item Dollar 4321\n"), 0) << err_.str();
  ExpectErrors({{"launch\ntime pause\ncheck time running\n", "expected: time running\n  found: paused"}});
}

TEST_F(ScenarioRunnerGameCommandsTest, ToastChecksSeeEveryToastOfTheScene) {
  // Puts a toast straight into the popup manager's list, as nothing in the empty scene would show
  // one. The quotes in the scripts keep "Tray is full" together as the single argument read by
  // text(0).
  runner_->commands().AddCommand("toasted", [](engine::ScenarioRunner&, const engine::ScriptArgs& a) {
    game::PopupManager::instance()->m_toasts.push_back(a.text(0));
  });
  EXPECT_EQ(Run("launch\ncheck no-toast\ntoasted \"Tray is full\"\ncheck toast \"Tray is full\"\n"
                "check no-toast \"Cup is full\"\nrelaunch\ncheck no-toast\n"),
            0)
      << err_.str();
  // Without a text, check no-toast fails on whatever toast is there; with one, it fails when that
  // text is showing.
  ExpectErrors({
      {"launch\ntoasted one\ncheck no-toast\n", "expected: no toast\n  found: toasts \"one\""},
      {"launch\ntoasted one\ncheck no-toast one\n", "expected: no toast showing \"one\""},
      {"launch\ncheck toast two\n", "expected: a toast showing \"two\"\n  found: no toast"},
  });
}

TEST_F(ScenarioRunnerGameCommandsTest, TheWipeRestartsOnAFirstRunSave) {
  // Tuto reads back empty and Dollar is 20000 instead of 5, so the values set before the wipe are
  // gone; ItemInfo exists again because a first-run save has been written in place of the old one.
  EXPECT_EQ(Run("launch\nset general Tuto \"True\"\nset dollar 5\nwipe-save\ncheck general Tuto \"\"\n"
                "check item Dollar 20000\ncheck save-file ItemInfo exists\ncheck log \"all local save files removed\"\n"),
            0)
      << err_.str();
}

}  // namespace
