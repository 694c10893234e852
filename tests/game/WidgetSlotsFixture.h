// A game with the shipped item tables, a canvas and a fresh data folder, for the widget tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/core/ItemManager.h"
#include "game/core/PassPhrases.h"
#include "game/core/TextCipher.h"

// Builds a throwaway resource tree on disk, starts an engine on it and leaves each test a root
// canvas and the item manager. The fixture owns only the engine and the folder; canvas and items
// are plain pointers it never deletes, not to be used after TearDown. A derived fixture that
// overrides SetUp must call this one first.
class WidgetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // mkdtemp writes the unique name over the six X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char tmpl[] = "/tmp/widgets2-XXXXXX";
    root_ = mkdtemp(tmpl);
    fs::create_directories(root_ / "resources" / "Json");
    std::ofstream(root_ / "resources" / "Json" / "SaveData.json")
        << R"({"General": {}, "InventoryItem": {}, "KitchenDisplayInfo": {}, "Book": {"Tea": [], "Doll": []}})";
    fs::path tables = fs::path(TEASHOP_SOURCE_DIR) / "content" / "tables";
    for (const char* name : {"JsonItemData.json", "JsonRandomItemData.json"}) {
      std::ifstream in(tables / name, std::ios::binary);
      std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      // The source tables are plain JSON, so they are encrypted here with the table pass phrase.
      // Binary mode on both sides keeps the bytes unchanged, and the temporary stream closes at
      // the end of the statement, so each file is complete before the engine starts.
      std::ofstream(root_ / "resources" / "Json" / name, std::ios::binary)
          << game::TextCipher::Encrypt(json, game::PassPhrases::Table());
    }
    // Doll views draw on the doll skeleton.
    fs::create_directories(root_ / "resources" / "skeletons");
    fs::copy_file(fs::path(TEASHOP_SOURCE_DIR) / "content" / "skeletons" / "doll.json", root_ / "resources" / "skeletons" / "doll.json");
    engine_ = std::make_unique<engine::Engine>();
    // Both folders are set before ItemManager::instance() is called below, so the manager is first
    // requested here with this test's paths in place.
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Application::setPersistentDataPath((root_ / "data").string());
    engine::Log::ClearRecent();
    canvas = engine::Canvas::CreateRoot("Canvas");
    items = game::ItemManager::instance();
    Frame();
  }
  void TearDown() override {
    // The engine goes first, while its folders still exist.
    engine_.reset();
    std::filesystem::remove_all(root_);
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
  // A press on one frame and its release on the next, at a screen point.
  void Tap(engine::Vector2 at) {
    engine::Input::Enqueue({engine::InputEvent::Kind::PointerDown, at});
    Frame();
    engine::Input::Enqueue({engine::InputEvent::Kind::PointerUp, at});
    Frame();
  }
  int Code(const std::string& name) { return items->Get_ItemInfo(name)->m_iItemCode; }

  std::filesystem::path root_;
  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* canvas = nullptr;
  game::ItemManager* items = nullptr;
};
