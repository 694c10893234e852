// Hall seats with the screens a serve reaches: the registry with the main screen (and so the tray),
// the hall screen and the popup manager, on the built tables; TableOverride() swaps in a table.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/PassPhrases.h"
#include "game/core/TextCipher.h"
#include "game/core/UIManager.h"
#include "game/hall/Hall_Coster.h"
#include "game/hall/Inventory.h"
#include "game/hall/Item_InventorySlot.h"
#include "game/hall/UI_Hall.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "tests/game/HallCustomerFixture.h"
#include "tests/game/RecordedCalls.h"

class ServingFixture : public hall_test::HallCustomerFixture {
 protected:
  void SetUp() override {
    HallCustomerFixture::SetUp();
    MakeScreens();
  }
  // Quits and starts again on the same data folder.
  void Restart() {
    Boot();
    MakeScreens();
  }
  void MakeScreens() {
    engine::GameObject* registry = engine::GameObject::Create("UIManager");
    main_ = engine::GameObject::Create("UI_Main", registry)->AddComponent<game::UI_Main>();
    hallScreen_ = engine::GameObject::Create("UI_Hall", registry)->AddComponent<game::UI_Hall>();
    engine::GameObject::Create("PopupManager", registry)->AddComponent<game::PopupManager>();
    registry->AddComponent<game::UIManager>();
  }

  // From now on the resources are a copy of the built ones with that table replaced; restarts.
  void TableOverride(const std::string& name, const std::string& json) {
    namespace fs = std::filesystem;
    if (resources_.empty()) {
      resources_ = root_ / "resources";
      fs::copy(hall_test::BuiltResources(), resources_, fs::copy_options::recursive);
    }
    std::ofstream(resources_ / "Json" / name, std::ios::binary) << game::TextCipher::Encrypt(json, game::PassPhrases::Table());
    Restart();
  }

  // A seat on the hall screen whose customer of that kind has walked in and waits.
  game::Hall_Customer* Waiting(int seat, int kind = 6) {
    game::Hall_Customer* c = game::Hall_Customer::Create_Seat(hall_, seat);
    c->Initialize(nullptr, hallScreen_, seat);
    c->m_iNextKind = kind;
    c->Customer_Initialize();
    Seconds(1.6f);
    EXPECT_EQ(c->STATE(), State::WAIT);
    return c;
  }
  game::Inventory* Tray() { return game::Inventory::Find(); }
  // A tea in the cup on the first free tray slot; that slot.
  game::Item_InventorySlot* OnTray(const std::string& tea, const std::string& cup = "Cup_Small_1") {
    game::Inventory* tray = Tray();
    EXPECT_TRUE(tray->Inventory_Add(game::ItemData_Tea(Code(tea), Code(cup)), game::ItemManager::CATEGORY::Tea)) << tea;
    for (int i = game::Inventory::m_iInventorySize - 1; i >= 0; --i) {
      if (tray->TEA_CODE(i) == Code(tea)) return tray->Slot(i);
    }
    return nullptr;
  }
  static game::ItemManager::ItemInfo* Info(const std::string& name) {
    return game::ItemManager::instance()->Get_ItemInfo(name);
  }
  static int Dollar() { return game::ItemManager::instance()->Dollar(); }
  // Whether the toast of that output code was shown.
  static bool Toasted(const std::string& code) {
    game::PopupManager* popups = game::PopupManager::instance();
    const std::vector<std::string>& t = popups->m_toasts;
    return std::find(t.begin(), t.end(), popups->GetOutputContext(code)) != t.end();
  }
  // The daily reports of that kind, by name.
  static std::vector<std::string> Daily(game::QuestManager::TYPE kind) {
    std::vector<std::string> names;
    for (const std::string& r : recorded::Details("QuestManager", "Increase_RequireCount_Daily")) {
      if (recorded::IntArg(r, 0) == static_cast<int>(kind)) names.push_back(recorded::Args(r)[1]);
    }
    return names;
  }

  game::UI_Main* main_ = nullptr;
  game::UI_Hall* hallScreen_ = nullptr;
};
