// A game with the shipped tables a popup reads, a canvas holding the popup manager's object, and a
// fresh data folder.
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
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/PassPhrases.h"
#include "game/core/TextCipher.h"
#include "game/popup/PopupManager.h"

class PopupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // mkdtemp writes the name it chose over the X's, so this has to be a writable array and not a
    // pointer to a literal. Every test gets a folder of its own.
    char tmpl[] = "/tmp/popups2-XXXXXX";
    root_ = mkdtemp(tmpl);
    fs::create_directories(root_ / "resources" / "Json");
    std::ofstream(root_ / "resources" / "Json" / "SaveData.json")
        << R"({"General": {}, "InventoryItem": {}, "KitchenDisplayInfo": {}, "Book": {"Tea": [], "Doll": []}})";
    fs::path tables = fs::path(TEASHOP_SOURCE_DIR) / "content" / "tables";
    for (const char* name : {"JsonItemData.json", "JsonRandomItemData.json", "JsonOutput_kor.json", "JsonHowtoTextPos_kor.json",
                             "JsonTerms_kor.json", "Json_ShopPackage.json"}) {
      std::ifstream in(tables / name, std::ios::binary);
      std::string json{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      // The tables lie in the source tree as plain JSON and are encrypted here with the table pass
      // phrase. Both streams are binary so that the bytes pass through unchanged.
      std::ofstream(root_ / "resources" / "Json" / name, std::ios::binary)
          << game::TextCipher::Encrypt(json, game::PassPhrases::Table());
    }
    engine_ = std::make_unique<engine::Engine>();
    // The files are written and both paths set before the first manager is asked for, so what a
    // manager loads or saves belongs to this test's folder.
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Application::setPersistentDataPath((root_ / "data").string());
    engine::Log::ClearRecent();
    game::LanguageManager::instance()->Set_Language(game::LanguageManager::Language::kor);
    canvas = engine::Canvas::CreateRoot("Canvas");
    manager = engine::UiBuilder::CreateRect(canvas, "PopupManager", {1080.0f, 1920.0f})->gameObject();
    popups = manager->AddComponent<game::PopupManager>();
    items = game::ItemManager::instance();
    // One frame runs before the test body, so the component just added has been through an update.
    Frame();
  }
  void TearDown() override {
    // The engine goes while its folder still exists. The raw pointers below must not be used once
    // it is gone.
    engine_.reset();
    std::filesystem::remove_all(root_);
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
  // The name has to be in the item table, since the result is dereferenced at once.
  int Code(const std::string& name) { return items->Get_ItemInfo(name)->m_iItemCode; }

  std::filesystem::path root_;
  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* manager = nullptr;
  game::PopupManager* popups = nullptr;
  game::ItemManager* items = nullptr;
};
