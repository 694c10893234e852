// The spinning tests' fixture: the first hall, the doll workshop and the spinning area with its
// screen on the strip, and the materials and dolls a test needs.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/Area_Spinning.h"
#include "game/doll/DollShelf.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/SpinRun.h"
#include "game/doll/UI_Spinning.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "platform/LocalNotificationService.h"
#include "tests/game/ManagerTestFixture.h"

namespace spinning_test {

using game::SpinRun;
using game::UI_Spinning;
using Flag = game::AreaManager::Area_Flag;

// The species-1 patterns sewn in their own white thread: the special set doll "Doll_1".
inline const std::vector<int> kParts = {8106, 8107, 8108, 8109, 8110};
inline const std::vector<int> kWhite = {8004, 8004, 8004, 8004, 8004};
// The same patterns in pink: a special doll, but no set doll.
inline const std::vector<int> kPink = {8005, 8005, 8005, 8005, 8005};

// The first hall, the doll workshop and the spinning area with its screen on the strip, notices
// allowed at any hour and shown through the local notification service.
class SpinningTest : public manager_test::ManagerTestFixture {
 protected:
  SpinningTest() : ManagerTestFixture("spinning") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    device_ = std::make_shared<platform::LocalNotificationService>();
    platform::NotificationService::Install(device_);
    engine_->clock().Set(std::chrono::sys_days{std::chrono::year{2026} / 12 / 28} + std::chrono::hours{3});
    engine::GameObject* registry = engine::GameObject::Create(game::UIManager::kTypeName);
    ui_ = engine::GameObject::Create("UI_Spinning", registry)->AddComponent<UI_Spinning>();
    registry->AddComponent<game::UIManager>();
    game::SaveManager::instance()->Save_GeneralInfo("Push", "True");
    game::SaveManager::instance()->Save_GeneralInfo("Night", "True");
    hall_ = engine::GameObject::Create("Hall_First")->AddComponent<game::Area_Hall>();
    workshop_ = engine::GameObject::Create("Doll_Create")->AddComponent<game::Area_Doll>();
    area_ = engine::GameObject::Create("Doll_Spnning")->AddComponent<game::Area_Spinning>();
    area_->m_area_UI = ui_->gameObject();
    Put(Flag::Hall_First, hall_);
    Put(Flag::Doll_Create, workshop_);
    Put(Flag::Doll_Spnning, area_);
    area_->Initiate_Area(Flag::Doll_Spnning);
    Step(2);
    // A locked area stands still; the spinning area opens with its quest.
    game::AreaManager::instance()->Set_Area(Flag::Doll_Spnning, true);
    game::AreaManager::instance()->Refresh_Area();
  }
  void Put(Flag flag, game::Area* area) {
    game::AreaManager::instance()->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(flag))] = area;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }
  game::ItemManager::ItemInfo* Info(const std::string& name) {
    game::ItemManager::ItemInfo* info = game::ItemManager::instance()->Get_ItemInfo(name);
    EXPECT_NE(info, nullptr) << name;
    return info;
  }
  int Count(const std::string& name) { return Info(name)->m_iItemCount; }
  void Own(const std::string& name, int count) { Info(name)->m_iItemCount = count; }
  void Doll(const std::string& key, int hp, const std::vector<int>& threads = kWhite) {
    game::SaveManager::instance()->Save_DollInfo(key, "", kParts, threads, hp, false);
    workshop_->Shelf()->Load_Data();
  }
  int Hp(const std::string& key) {
    std::shared_ptr<game::SaveDollInfo> doll = game::SpinDolls::Parked(key);
    return doll ? doll->m_hp : -99;
  }
  // Both materials in their slots: the run by hand, its pair taken.
  void PlaceBoth() {
    ASSERT_TRUE(SpinRun::Place(*ui_, SpinRun::Slot::Soul, Info("Soul_Downy")->m_iItemCode));
    ASSERT_TRUE(SpinRun::Place(*ui_, SpinRun::Slot::Thread, Info("thread_1")->m_iItemCode));
  }
  bool SpinEndScheduled() const { return device_->Find(1).has_value(); }
  // The notice's fire time in seconds from now.
  double SpinEndIn() const {
    const auto now = engine::DeviceClock::LocalNow();
    return std::chrono::duration<double>(device_->Find(1)->fireTime - now).count();
  }

  std::shared_ptr<platform::LocalNotificationService> device_;
  UI_Spinning* ui_ = nullptr;
  game::Area_Hall* hall_ = nullptr;
  game::Area_Doll* workshop_ = nullptr;
  game::Area_Spinning* area_ = nullptr;
};

}  // namespace spinning_test
