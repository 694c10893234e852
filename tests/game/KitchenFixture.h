// A kitchen on the shipped item and recipe tables: a screen registry with the kitchen screen and
// the main screen, a kitchen area with its seven displays, a data folder that Restart() keeps.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/ItemManager.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveManager.h"
#include "game/core/TextCipher.h"
#include "game/core/UIManager.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/KitchenLayout.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"

// Restart replaces the engine and the objects built on it, while the files under root_ stay until
// TearDown. Pointers a test took before a Restart belong to the old run and must be looked up
// again; main_, screen_, display_ and kitchen_ are reassigned for it.
class KitchenFixture : public ::testing::Test {
 protected:
  static std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::filesystem::path Tables() {
    return std::filesystem::path(TEASHOP_SOURCE_DIR) / "content" / "tables";
  }
  void SetUp() override {
    char tmpl[] = "/tmp/kitchen-XXXXXX";
    root_ = mkdtemp(tmpl);
    std::filesystem::create_directories(root_ / "resources" / "Json");
    // The starting save is written as plain text, while the tables go through Put and are
    // encrypted. Both are in place before Restart brings up the managers.
    std::ofstream(root_ / "resources" / "Json" / "SaveData.json")
        << R"({"General": {}, "InventoryItem": {}, "KitchenDisplayInfo": {}, "Book": {"Tea": [], "Doll": []}})";
    for (const char* t : {"JsonItemData.json", "JsonRandomItemData.json", "JsonRecipeData.json"}) Put(t, ReadAll(Tables() / t));
    Restart();
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
  }
  void Put(const std::string& name, const std::string& json) {
    std::ofstream(root_ / "resources" / "Json" / name, std::ios::binary)
        << game::TextCipher::Encrypt(json, game::PassPhrases::Table());
  }
  // Quits and starts again on the same data folder, with a fresh kitchen.
  void Restart() {
    // Without this reset, make_unique would construct the new engine while the old one is still
    // alive, as the assignment destroys the old one only afterwards.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    // Both paths point into root_ before SaveManager and ItemManager are first asked for, so this
    // run works on the test's own files.
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Application::setPersistentDataPath((root_ / "data").string());
    engine::Log::ClearRecent();
    game::SaveManager::instance();
    game::ItemManager::instance();
    engine::GameObject* registry = engine::GameObject::Create("UIManager");
    main_ = engine::GameObject::Create("UI_Main", registry)->AddComponent<game::UI_Main>();
    screen_ = engine::GameObject::Create("UI_Kitchen", registry)->AddComponent<game::UI_Kitchen>();
    AddScreens(registry);
    registry->AddComponent<game::UIManager>();
    engine::GameObject* area = engine::GameObject::Create("Kitchen");
    display_ = game::KitchenLayout::Build_Displays(area);
    kitchen_ = area->AddComponent<game::Area_Kitchen>();
    display_->m_areaKitchen = kitchen_;
    kitchen_->m_display = display_;
    kitchen_->m_UI_Kitchen = screen_;
    engine_->Frame(1.0f / 60.0f);
    engine_->Frame(1.0f / 60.0f);
  }
  // The registry's other screens; a plain popup manager here.
  virtual void AddScreens(engine::GameObject* registry) {
    // Restart is called from SetUp and not from a constructor, so a derived class's override takes
    // effect. Toasts() reads from PopupManager::instance(), so an override has to supply a popup
    // manager as well.
    engine::GameObject::Create("PopupManager", registry)->AddComponent<game::PopupManager>();
  }
  game::ItemManager::ItemInfo* Info(const std::string& name) {
    return game::ItemManager::instance()->Get_ItemInfo(name);
  }
  game::ItemManager::ItemInfo* Info(int code) { return game::ItemManager::instance()->Get_ItemInfo(code); }
  // The name has to exist in the item table, because the result of Info is used directly.
  int Code(const std::string& name) { return Info(name)->m_iItemCode; }
  // Owns the item (one more) and puts it on the displays.
  void Place(const std::string& name) {
    game::ItemManager::instance()->Add_Item(Info(name), 1);
    // The last argument tells refrigerator materials from shelf ones: with the refrigerator owned,
    // KitchenCupTest finds Sugar on display 0 and Milk on display 5. A failed assertion returns
    // only from Place, and the test body goes on.
    ASSERT_TRUE(display_->Setting_Display_Menu(Code(name), true, game::ItemManager::instance()->Is_RefrigeratorMat(Code(name))))
        << name;
  }
  std::vector<std::string> Toasts() { return game::PopupManager::instance()->m_toasts; }

  std::filesystem::path root_;
  std::unique_ptr<engine::Engine> engine_;
  game::UI_Main* main_ = nullptr;
  game::UI_Kitchen* screen_ = nullptr;
  game::Kitchen_Display* display_ = nullptr;
  game::Area_Kitchen* kitchen_ = nullptr;
};
