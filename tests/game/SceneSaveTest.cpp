#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/core/JsonNode.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveFileStore.h"
#include "game/core/SaveManager.h"
#include "game/core/TextCipher.h"
#include "tests/game/SaveFolderFixture.h"

namespace fs = std::filesystem;
using game::JsonNode;
using game::SaveFileStore;
using game::SaveManager;

namespace {

const std::vector<std::string> kScenes = {"Splash", "Loading", "Main"};

// What the store of one scene hands its readers, file by file ("" for a file it holds nothing of).
using View = std::vector<std::string>;

// The save's start scenes, each bringing up its own store as the game's scenes do. The first scene plays
// a little: a general value and an item record written, the latter keeping a damaged item file aside.
class SceneSaveTest : public save_test::SaveFolderFixture {
 protected:
  SceneSaveTest() : SaveFolderFixture("scenesave") {}

  struct Run {
    std::vector<View> views;
    std::vector<int64_t> reads;  // the files looked up on disk as each scene's store came up
  };

  void RegisterScenes(Run& run) {
    for (const std::string& scene : kScenes) {
      engine_->scenes().Register(scene, [&run, first = scene == kScenes.front()] {
        const int64_t before = SaveFileStore::FilesRead();
        SaveManager* store = SaveManager::instance();
        run.reads.push_back(SaveFileStore::FilesRead() - before);
        View view;
        for (const std::string& name : SaveFileStore::FileNames()) view.push_back(store->Get_SaveDocument(name).ToString());
        run.views.push_back(view);
        if (!first) return;
        store->Save_GeneralInfo("Seen", "True");
        store->Save_Info("ItemInfo.json", "", JsonNode::Parse(R"({"101":{"Count":7,"Buying":true,"Enduarance":-1}})"));
      });
    }
  }
  void Load(const std::string& scene) {
    engine_->scenes().RequestLoad(scene);
    engine_->Frame(1.0f / 60.0f);
  }
  // The scenes one after another in one run of the game.
  Run InOneRun() {
    Run run;
    RegisterScenes(run);
    for (const std::string& scene : kScenes) Load(scene);
    engine_.reset();
    return run;
  }
  // Each scene's store reading the folder for itself: what every store read before the next took over
  // what its scene's store held (a new engine per scene, the save landed between them).
  Run ReadEachTime() {
    Run run;
    for (const std::string& scene : kScenes) {
      Restart();
      RegisterScenes(run);
      Load(scene);
    }
    engine_.reset();
    return run;
  }
  // The save folder after a run: each file's plain text (or what is wrong with it), with the files kept
  // aside counted by the name they had.
  std::map<std::string, std::string> Folder() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(save())) {
      const std::string name = e.path().filename().string();
      if (const size_t bad = name.find(".bad-"); bad != std::string::npos) {
        files[name.substr(0, bad) + " kept aside"] += "+";
        continue;
      }
      std::optional<std::string> plain = game::TextCipher::Decrypt(save_test::ReadAll(e.path()), game::PassPhrases::Save());
      files[name] = plain ? JsonNode::Parse(*plain).ToString() : "(cannot be decrypted)";
    }
    return files;
  }
  void Copy(const fs::path& from) {
    fs::remove_all(root_ / "data");
    fs::create_directories(root_ / "data");
    if (fs::exists(from)) fs::copy(from, root_ / "data", fs::copy_options::recursive);
  }
};

TEST_F(SceneSaveTest, EachSceneGetsTheSaveItGotBeforeWhileOnlyTheFirstReadsIt) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;  // done to a save past its first run; none: no save at all
  };
  const auto garble = [](const char* file) {
    return [file](const fs::path& save) { save_test::WriteAll(save / file, "not a save"); };
  };
  const std::vector<Case> cases = {
      {"a save past its first run", [](const fs::path&) {}},
      {"no save", nullptr},
      {"a damaged main file", garble("SaveData.json")},
      {"a damaged item file", garble("ItemInfo.json")},
      {"a damaged file the start does not read", garble("HarvestInfo.json")},
      {"an item file kept aside before", [](const fs::path& save) {
         fs::rename(save / "ItemInfo.json", save / "ItemInfo.json.bad-20261230120000");
       }},
  };
  const fs::path start = root_ / "start";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(start);
    fs::remove_all(root_ / "data");
    if (c.damage) {
      Restart();
      Store()->Save_GeneralInfo("Tuto", "True");
      engine_.reset();
      fs::rename(root_ / "data", start);
      c.damage(start / "Json");
    }

    Copy(start);
    Restart();
    const Run once = InOneRun();
    const std::map<std::string, std::string> afterOnce = Folder();
    Copy(start);
    const Run each = ReadEachTime();
    const std::map<std::string, std::string> afterEach = Folder();

    ASSERT_EQ(once.views.size(), kScenes.size());
    ASSERT_EQ(each.views.size(), kScenes.size());
    for (size_t i = 0; i < kScenes.size(); ++i) EXPECT_EQ(once.views[i], each.views[i]) << kScenes[i];
    EXPECT_EQ(afterOnce, afterEach);
    // The first store looks its files up as before; the later ones take what it read.
    EXPECT_EQ(once.reads.front(), each.reads.front());
    EXPECT_GT(once.reads.front(), 0);
    EXPECT_EQ(once.reads[1], 0);
    EXPECT_EQ(once.reads[2], 0);
  }
}

}  // namespace
