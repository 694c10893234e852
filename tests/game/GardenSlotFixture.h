// A data folder on a fixed morning clock with notices allowed, for the garden's slot tests.
#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/garden/Harvest_Slot.h"
#include "platform/LocalNotificationService.h"
#include "tests/game/ManagerTestFixture.h"

namespace garden_test {

// sys_days is midnight, so the added hours give 03:00 on the system clock.
inline const auto kNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 27} + std::chrono::hours{3};
inline constexpr float kDay = 86400.0f;

class GardenSlotFixture : public manager_test::ManagerTestFixture {
 protected:
  using LEVEL = game::Harvest_Slot::LEVEL;
  using CONDITION = game::Harvest_Slot::CONDITION;

  explicit GardenSlotFixture(std::string prefix) : ManagerTestFixture(std::move(prefix)) {}
  void SetUp() override {
    // The base goes first because engine_, which comes from it, is used on the next line.
    ManagerTestFixture::SetUp();
    engine_->clock().Set(kNow);
    device_ = std::make_shared<platform::LocalNotificationService>();
    // The fixture keeps its own shared pointer, so a test can look at the same service object that
    // was installed.
    platform::NotificationService::Install(device_);
    Save()->Save_GeneralInfo("Push", "True");
    Save()->Save_GeneralInfo("Night", "True");
  }
  static game::SaveManager* Save() { return game::SaveManager::instance(); }
  // The name must be an item the manager knows, since the result is dereferenced directly.
  static int Code(const char* name) { return game::ItemManager::instance()->Get_ItemInfo(name)->m_iItemCode; }
  static int Count(const char* name) { return game::ItemManager::instance()->Get_ItemInfo(name)->m_iItemCount; }
  // The saved form of the clock that many seconds from now.
  static std::string At(int seconds) {
    // Counted from the constant kNow and not from the engine's clock, so At(60) gives the same
    // text however many frames have run.
    return game::TextFormat::FormatDate(kNow + std::chrono::seconds{seconds}, game::TimeManager::kTimeTextFormat);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame(1.0f / 60.0f);
  }
  // The slot's countdown runs out on the next frame.
  void RunOut(game::Harvest_Slot* slot) {
    // 0.001 s is still above zero but shorter than one frame of 1/60 s (about 0.0167 s), so a
    // single frame uses it up.
    slot->m_fLastTime = 0.001f;
    Frames(1);
  }
  static void ExpectState(const game::Harvest_Slot* slot, LEVEL level, CONDITION condition) {
    // Comparing names makes a failure print readable states, and the std::string on one side makes
    // the comparison go by text and not by pointer.
    EXPECT_EQ(game::Harvest_Slot::Name(slot->Level()), std::string(game::Harvest_Slot::Name(level)));
    EXPECT_EQ(game::Harvest_Slot::Name(slot->Condition()), std::string(game::Harvest_Slot::Name(condition)));
  }

  std::shared_ptr<platform::LocalNotificationService> device_;
};

}  // namespace garden_test
