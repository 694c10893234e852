// A resource folder holding the small table set of tests/game/fixtures/tables-small (or the shipped
// tables), encrypted as the build ships them, and a data folder with the save template.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/LanguageManager.h"
#include "game/core/PassPhrases.h"
#include "game/core/TextCipher.h"
#include "game/hall/CustomerEnterController.h"

namespace tables_test {

namespace fs = std::filesystem;

inline fs::path RepoRoot() { return fs::path(TEASHOP_SOURCE_DIR); }
inline fs::path SmallTables() { return RepoRoot() / "tests" / "game" / "fixtures" / "tables-small"; }
inline fs::path ShippedTables() { return RepoRoot() / "content" / "tables"; }

// Reads in binary so the bytes arrive unchanged; a file that cannot be opened gives an empty
// string.
inline std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DataBaseTestFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters, so the template must be a writable
    // array and not a string literal.
    char tmpl[] = "/tmp/datatables-XXXXXX";
    root_ = mkdtemp(tmpl);
    // The folder has to exist before the first file is written, because ofstream creates no
    // directories.
    fs::create_directories(Json());
    std::ofstream(Json() / "SaveData.json")
        << R"({"General": {}, "InventoryItem": {}, "KitchenDisplayInfo": {}, "Book": {"Tea": [], "Doll": []}})";
    PutTables(SmallTables());
    // The engine sits in an optional so that each test builds a fresh one here and TearDown
    // decides when it goes.
    engine_.emplace();
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Application::setPersistentDataPath((root_ / "data").string());
    engine::Log::ClearRecent();
    // Cleared here and again in TearDown, so enter data left by an earlier test cannot reach this
    // one, nor this test's data the next.
    game::CustomerEnterController::Clear_EnterData();
  }
  void TearDown() override {
    // The engine goes first, while the folders it was pointed at still exist; the files are
    // removed last.
    engine_.reset();
    game::CustomerEnterController::Clear_EnterData();
    fs::remove_all(root_);
  }
  fs::path Json() const { return root_ / "resources" / "Json"; }
  // Encrypts every table of a folder into the resource folder, replacing any of the same name.
  void PutTables(const fs::path& folder) {
    // Looks at the folder's own entries only, not at subfolders, and skips files without the .json
    // extension.
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".json") PutTable(entry.path().filename().string(), ReadAll(entry.path()));
    }
  }
  void PutTable(const std::string& name, const std::string& json) {
    // Opening the stream truncates an existing file, so a test can call this after SetUp to swap
    // one table for its own JSON. The text is passed in plain and encrypted here.
    std::ofstream(Json() / name, std::ios::binary) << game::TextCipher::Encrypt(json, game::PassPhrases::Table());
  }
  // Removing a table that is not there is no error; fs::remove then just returns false.
  void RemoveTable(const std::string& name) { fs::remove(Json() / name); }
  void UseLanguage(game::LanguageManager::Language language) {
    game::LanguageManager::instance()->Set_Language(language);
  }

  std::optional<engine::Engine> engine_;
  fs::path root_;
};

}  // namespace tables_test
