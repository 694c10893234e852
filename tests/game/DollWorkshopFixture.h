// The doll workshop screen with its making panel over the popups, the workshop area registered, and the
// catalogue's stock at hand, for the doll-making tests.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollMake.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "tests/game/ManagerTestFixture.h"

namespace manager_test {

class DollWorkshopFixture : public ManagerTestFixture {
 protected:
  explicit DollWorkshopFixture(std::string prefix) : ManagerTestFixture(std::move(prefix)) {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    // The popup manager on a canvas lays out its popups, the getting popup with its naming box among them.
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    game::PopupManager::Layout(canvas);
    engine_->Frame(1.0f / 60.0f);
    items = game::ItemManager::instance();
    save = game::SaveManager::instance();
    auto* workshop = engine::GameObject::Create("Doll_Create")->AddComponent<game::Area_Doll>();
    game::AreaManager::instance()
        ->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(game::AreaManager::Area_Flag::Doll_Create))] = workshop;
    screen = engine::GameObject::Create("UI_Doll")->AddComponent<game::UI_Doll>();
    make = screen->m_dollMakeUI->GetComponent<game::UI_DollMake>();
    ASSERT_NE(make, nullptr);
  }

  game::ItemManager::ItemInfo& Item(const std::string& name) {
    game::ItemManager::ItemInfo* info = items->Get_ItemInfo(name);
    EXPECT_NE(info, nullptr) << name;
    return *info;
  }
  int Code(const std::string& name) { return Item(name).m_iItemCode; }
  void Own(const std::string& name, int count) { Item(name).m_iItemCount = count; }
  int Count(const std::string& name) { return Item(name).m_iItemCount; }

  game::ItemManager* items = nullptr;
  game::SaveManager* save = nullptr;
  game::UI_Doll* screen = nullptr;
  game::UI_DollMake* make = nullptr;
};

}  // namespace manager_test
