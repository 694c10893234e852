// A hall seat on its own: an engine on the built resources, a fresh data folder, the clock, the
// catalogue and the line tables, and seats made as the hall makes them.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/data/DataBaseManager.h"
#include "game/hall/Hall_Customer.h"

namespace hall_test {

namespace fs = std::filesystem;

inline std::string BuiltResources() {
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources").string();
}

class HallCustomerFixture : public ::testing::Test {
 protected:
  using State = game::Hall_Customer::State;
  using Feel = game::Hall_Customer::Feel;

  void SetUp() override {
    char tmpl[] = "/tmp/hallcustomer-XXXXXX";
    root_ = mkdtemp(tmpl);
    Boot();
  }
  void TearDown() override {
    engine_.reset();
    fs::remove_all(root_);
  }

  // A fresh engine on the same data folder, as a restart of the game gives.
  void Boot(game::LanguageManager::Language language = game::LanguageManager::Language::kor) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    engine::Resources::setResourcesDir(resources_.empty() ? BuiltResources() : resources_.string());
    engine::Application::setPersistentDataPath(root_.string());
    engine::Log::ClearRecent();
    game::SaveManager::instance();
    game::LanguageManager::instance()->Set_Language(language);
    game::TimeManager::instance();
    game::ItemManager::instance();
    game::DataBaseManager::instance();
    hall_ = engine::GameObject::Create("Hall");
  }

  // A seat set up as the hall sets it up at creation.
  game::Hall_Customer* Seat(int index) {
    game::Hall_Customer* seat = game::Hall_Customer::Create_Seat(hall_, index);
    seat->Initialize(nullptr, nullptr, index);
    return seat;
  }
  // A customer of that kind arrives at the seat.
  game::Hall_Customer* Arrive(int index, int kind = 0) {
    game::Hall_Customer* seat = Seat(index);
    seat->m_iNextKind = kind;
    seat->Customer_Initialize();
    return seat;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }

  static int Code(const std::string& variableName) {
    game::ItemManager::ItemInfo* info = game::ItemManager::instance()->Get_ItemInfo(variableName);
    return info ? info->m_iItemCode : -1;
  }
  static game::SaveManager::SaveCustomerInfo Saved(int seat) {
    return game::SaveManager::instance()->Get_SaveCustomerInfo(seat);
  }

  fs::path root_;
  // The resources in use; empty for the built ones.
  fs::path resources_;
  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* hall_ = nullptr;
};

}  // namespace hall_test
