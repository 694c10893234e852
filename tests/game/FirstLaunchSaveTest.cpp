#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/teashop/GameScenes.h"
#include "engine/app/Application.h"
#include "engine/app/FileWriter.h"
#include "engine/app/SafeFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "game/core/JsonManager.h"
#include "game/core/SaveFileStore.h"
#include "platform/LocalVersionService.h"
#include "platform/VersionService.h"
#include "tests/game/ManagerTestFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kGuestLogin = "Canvas/TitleLogin/LoginPanel/Login/Guest";

// A first launch as the executable starts it (the splash, the loading screen, then the title over the
// main scene) on an empty data folder, with every file the save writes recorded by name: a file of a
// commit, and the commit's journal, each as the temporary file written before its rename.
class FirstLaunchSaveTest : public manager_test::ManagerTestFixture {
 protected:
  FirstLaunchSaveTest() : ManagerTestFixture("firstlaunch") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    engine::SafeFile::SetMadeFailure([this](const std::string& path) {
      std::lock_guard lock(mutex_);
      ++writes_[fs::path(path).filename().string()];
      return 0;
    });
    engine::Application::setSystemLanguage(engine::SystemLanguage::Korean);
    StartAtSplash();
  }
  // The splash asks for the current version; answer the game's own so the start goes on to the title.
  void StartAtSplash() {
    platform::VersionService::Install(std::make_shared<platform::LocalVersionService>());
    game::RegisterScenes(engine_->scenes());
    engine_->scenes().RequestLoad("Splash");
  }
  void TearDown() override {
    engine::SafeFile::SetMadeFailure({});
    ManagerTestFixture::TearDown();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }
  static bool LoginShown() {
    engine::GameObject* guest = engine::GameObject::Find(kGuestLogin);
    return guest && guest->activeInHierarchy();
  }
  // Up to the title's guest login, then three seconds of the start's own work with nobody touching.
  void ReachLogin() {
    for (int i = 0; i < 1800 && !LoginShown(); ++i) Step();
    ASSERT_TRUE(LoginShown());
    Step(180);
    key_ = game::JsonManager::instance()->SaveDataKey();
  }
  std::map<std::string, int> Writes() {
    std::lock_guard lock(mutex_);
    return writes_;
  }
  // How many times each save file and the journal were written.
  static std::map<std::string, int> OncePerFile() {
    std::map<std::string, int> once;
    for (const std::string& name : game::SaveFileStore::FileNames()) once[name + ".tmp"] = 1;
    once[std::string(game::SaveFileStore::kCommitJournal) + ".tmp"] = 1;
    return once;
  }
  // Every save file on the disk is whole: it decrypts with the save pass phrase into a JSON object.
  void ExpectWholeSave() {
    for (const std::string& name : game::SaveFileStore::FileNames()) {
      std::ifstream in(root_ / "Json" / name, std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      EXPECT_TRUE(game::SaveFileStore::IsWholeSave(bytes, key_)) << name;
    }
  }

  std::string key_;
  std::mutex mutex_;
  std::map<std::string, int> writes_;
};

TEST_F(FirstLaunchSaveTest, TheStartWritesNothingUntilThePlayerActsThenEachFileOnceInOneCommit) {
  ReachLogin();
  EXPECT_TRUE(Writes().empty());
  // The player's first touch: the save lands at the end of that frame.
  engine::Input::Enqueue({engine::InputEvent::Kind::PointerDown, {540.0f, 1500.0f}});
  Step();
  engine::Input::Enqueue({engine::InputEvent::Kind::PointerUp, {540.0f, 1500.0f}});
  engine::FileWriter::DrainRunning();
  EXPECT_EQ(Writes(), OncePerFile());
  ExpectWholeSave();
}

// Whether the game quits or its engine is torn down without another frame, the save kept back lands
// once.
TEST_F(FirstLaunchSaveTest, AnEndBeforeAnyTouchWritesEachFileOnceInOneCommit) {
  for (const bool quit : {true, false}) {
    SCOPED_TRACE(quit ? "quit" : "torn down");
    ReachLogin();
    EXPECT_TRUE(Writes().empty());
    if (quit) {
      engine_->SendQuit();
      Step();
    }
    engine_.reset();
    EXPECT_EQ(Writes(), OncePerFile());
    ExpectWholeSave();

    // The next case on a new engine and an empty folder.
    {
      std::lock_guard lock(mutex_);
      writes_.clear();
    }
    fs::remove_all(root_);
    fs::create_directories(root_);
    engine_ = std::make_unique<engine::Engine>();
    engine::Resources::setResourcesDir(manager_test::BuiltResources());
    engine::Application::setPersistentDataPath(root_.string());
    StartAtSplash();
  }
}

}  // namespace
