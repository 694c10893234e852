// A test fixture with a data folder and a resource folder of its own (holding a small save template);
// Restart() plays quitting and starting the game on the same folder.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/FileWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/SaveManager.h"

namespace save_test {

namespace fs = std::filesystem;

inline constexpr const char* kTemplate = R"({
  "General": {"Terms": "False"},
  "InventoryItem": {},
  "KitchenDisplayInfo": {},
  "Book": {"Tea": [], "Doll": []}
})";

// The save files are written by the writer thread: reading or changing one behind the store waits
// for what the store has changed to land first.
inline std::string ReadAll(const fs::path& p) {
  engine::FileWriter::DrainRunning();
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const fs::path& p, const std::string& bytes) {
  engine::FileWriter::DrainRunning();
  std::ofstream(p, std::ios::binary) << bytes;
}
inline void Remove(const fs::path& p) {
  engine::FileWriter::DrainRunning();
  fs::remove(p);
}

class SaveFolderFixture : public ::testing::Test {
 protected:
  explicit SaveFolderFixture(std::string prefix) : prefix_(std::move(prefix)) {}
  void SetUp() override {
    std::string tmpl = "/tmp/" + prefix_ + "-XXXXXX";
    root_ = mkdtemp(tmpl.data());
    fs::create_directories(root_ / "resources" / "Json");
    WriteAll(root_ / "resources" / "Json" / "SaveData.json", kTemplate);
    Restart();
  }
  void TearDown() override {
    engine_.reset();
    fs::remove_all(root_);
  }
  // A new engine on the same data folder; the store is not opened until asked for.
  void Restart() {
    engine_.reset();
    engine_.emplace();
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Application::setPersistentDataPath((root_ / "data").string());
    engine::Log::ClearRecent();
  }
  game::SaveManager* Store() { return game::SaveManager::instance(); }
  fs::path save() const { return root_ / "data" / "Json"; }

  std::optional<engine::Engine> engine_;
  fs::path root_;

 private:
  std::string prefix_;
};

}  // namespace save_test
