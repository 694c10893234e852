/*
 * Schedules notices through the notification manager and reads them back from a local service that
 * stands in for the device. Each test sets the clock and the saved Push and Night settings, calls
 * Set_Notification with a delay in seconds, then checks how many notices are held, under which id
 * and for what time. The engine, the save data and the service must be in place before the first
 * call, since the manager is reached as a singleton and works through all three. With the clock at
 * 12:00, a delay of 600 seconds should give a notice at 12:10.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/core/NotifyManager.h"
#include "game/core/NotifyManager_Velmora.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/garden/Area_Harvest.h"
#include "game/hall/AreaManager.h"
#include "platform/LocalNotificationService.h"
#include "platform/LocalPermissionService.h"
#include "tests/game/RecordedCalls.h"

namespace fs = std::filesystem;
using namespace std::chrono;
using game::NotifyManager_Velmora;
using game::SaveManager;
using TYPE = game::NotifyManager_Velmora::TYPE;

namespace {

// A device in UTC+9 whose local clock reads 2025-03-10 at the given time, with the local
// notification service installed so the test can look at what was scheduled.
class NotifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char tmpl[] = "/tmp/notify-XXXXXX";
    root_ = mkdtemp(tmpl);
    fs::create_directories(root_ / "resources" / "Json");
    // A minimal save with empty sections, written before Settings makes the first SaveManager
    // call.
    std::ofstream(root_ / "resources" / "Json" / "SaveData.json")
        << R"({"General":{},"InventoryItem":{},"KitchenDisplayInfo":{},"Book":{"Tea":[],"Doll":[]}})";
    engine_.emplace();
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Application::setPersistentDataPath((root_ / "data").string());
    device_ = std::make_shared<platform::LocalNotificationService>();
    platform::NotificationService::Install(device_);
    engine_->clock().SetZoneOffsetMinutes(9 * 60);
    SetLocal(12, 0);
    Settings("True", "");
  }
  void TearDown() override {
    // The engine is shut down while its folders still exist; only then are they deleted.
    engine_.reset();
    fs::remove_all(root_);
  }
  // Takes the device's local time and sets the clock in UTC, nine hours earlier: 12:00 becomes
  // 03:00, and 7:00 becomes 22:00 on 9 March.
  void SetLocal(int hour, int minute) {
    const auto local = sys_days{year{2025} / March / 10} + hours{hour} + minutes{minute};
    engine_->clock().Set(local - minutes{9 * 60});
  }
  void Settings(const char* push, const char* night) {
    SaveManager::instance()->Save_GeneralInfo("Push", push);
    SaveManager::instance()->Save_GeneralInfo("Night", night);
  }
  NotifyManager_Velmora* Notify() { return NotifyManager_Velmora::instance(); }
  size_t Scheduled() const { return device_->scheduled().size(); }
  // Hour and minute of the local fire time.
  static std::string LocalTime(const platform::LocalNotification& n) {
    // Dropping the whole days leaves the time of day, and no zone offset is applied because
    // fireTime is already local. Seconds are cut and hours are not padded: 13:06:40 gives "13:06",
    // 08:05 gives "8:05".
    const auto t = n.fireTime - floor<days>(n.fireTime);
    const auto h = duration_cast<hours>(t).count();
    const auto m = duration_cast<minutes>(t).count() % 60;
    return std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
  }

  // Held as an optional so that SetUp can build the engine after the resource files are written
  // and TearDown can destroy it before they are removed.
  std::optional<engine::Engine> engine_;
  std::shared_ptr<platform::LocalNotificationService> device_;
  fs::path root_;
};

TEST_F(NotifyTest, PushMustBeExactlyTrue) {
  // Night stays "True" throughout, so only the Push value can hold a notice back. The comparison
  // minds case and spaces: "TRUE" and " True" both count as off.
  for (const char* push : {"", "true", "TRUE", "False", " True"}) {
    Settings(push, "True");
    Notify()->Set_Notification(TYPE::SPIN_END, 600.0f);
    EXPECT_EQ(Scheduled(), 0u) << "Push \"" << push << "\"";
  }
  Settings("True", "True");
  Notify()->Set_Notification(TYPE::SPIN_END, 600.0f);
  EXPECT_EQ(Scheduled(), 1u);
}

TEST_F(NotifyTest, WithoutNightOnlyDaytimeFireTimesAreScheduled) {
  struct Case {
    const char* night;
    int hour, minute;  // local time now
    float seconds;
    bool scheduled;
  };
  // The daytime window includes 08:00 and excludes 22:00, hence the pairs one minute apart at each
  // edge. A delay of zero or less schedules nothing, even when Night allows every hour.
  const Case cases[] = {
      {"", 21, 0, 3600.0f, false},       // fires at 22:00
      {"", 21, 0, 3540.0f, true},        // 21:59
      {"", 7, 0, 3600.0f, true},         // 08:00
      {"", 7, 0, 3540.0f, false},        // 07:59
      {"", 23, 0, 4 * 3600.0f, false},   // 03:00
      {"true", 21, 0, 3600.0f, false},   // only exactly "True" allows the night
      {"True", 21, 0, 3600.0f, true},    // 22:00 allowed
      {"True", 23, 0, 4 * 3600.0f, true},
      {"", 12, 0, 0.0f, false},
      {"True", 12, 0, -5.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Night \"") + c.night + "\" at " + std::to_string(c.hour) + ":" +
                 std::to_string(c.minute) + " + " + std::to_string(c.seconds) + " s");
    // Each case gets an empty service. SPIN_END has a fixed id, so a notice left from an earlier
    // case would keep the count at 1 and hide one that was wrongly refused.
    device_ = std::make_shared<platform::LocalNotificationService>();
    platform::NotificationService::Install(device_);
    Settings("True", c.night);
    SetLocal(c.hour, c.minute);
    Notify()->Set_Notification(TYPE::SPIN_END, c.seconds);
    EXPECT_EQ(Scheduled(), c.scheduled ? 1u : 0u);
  }
}

TEST_F(NotifyTest, EachTypeGoesOutOnItsChannelWithItsIdAndIcons) {
  Notify()->Set_Notification(TYPE::SPIN_END, 600.0f);
  Notify()->Set_Notification(TYPE::HARVEST_WATER, 900.0f);
  Notify()->Set_Notification(TYPE::HARVEST_END, 1200.0f);
  Notify()->Set_Notification(TYPE::DRY_END, 1500.0f);
  ASSERT_EQ(Scheduled(), 4u);
  struct Want {
    int id;
    const char* channel;
    const char* text;
    const char* icon;
    const char* at;
  };
  // The fire times are the delays added to the fixture's 12:00, so 900 seconds gives 12:15. The
  // ids are fixed per type, and the title and large icon are the same for all four.
  const Want wants[] = {{1, "Finished pulling out the thread", "tip0913", "icon_spin", "12:10"},
                        {2, "Need to water it", "tip0908", "icon_harvest", "12:15"},
                        {3, "End of cultivation", "tip0909", "icon_harvest", "12:20"},
                        {4, "End of drying", "tip0911", "icon_harvest", "12:25"}};
  for (const Want& w : wants) {
    auto n = device_->Find(w.id);
    ASSERT_TRUE(n) << w.id;
    EXPECT_EQ(n->channel, w.channel);
    EXPECT_EQ(n->title, "tip0906");
    EXPECT_EQ(n->text, w.text);
    EXPECT_EQ(n->smallIcon, w.icon);
    EXPECT_EQ(n->largeIcon, "icon_main");
    EXPECT_EQ(LocalTime(*n), w.at);
  }
  ASSERT_FALSE(device_->channels().empty());
  // The first channel belongs to SPIN_END, the first type sent above; its category text serves as
  // both name and description.
  EXPECT_EQ(device_->channels()[0].name, "Finished pulling out the thread");
  EXPECT_EQ(device_->channels()[0].description, "Finished pulling out the thread");
}

TEST_F(NotifyTest, AFixedIdReplacesAndAdventuresEachGetTheirOwn) {
  Notify()->Set_Notification(TYPE::SPIN_END, 600.0f);
  // The second call reuses id 1, so it takes the place of the 12:10 notice instead of adding
  // another.
  Notify()->Set_Notification(TYPE::SPIN_END, 1200.0f);
  ASSERT_EQ(Scheduled(), 1u);
  EXPECT_EQ(LocalTime(device_->scheduled()[0]), "12:20");

  // Adventures can run side by side, so two of them must not share an id, or the second would
  // replace the first.
  Notify()->Set_Notification(TYPE::ADVENTURE, 600.0f, "adventure_01");
  Notify()->Set_Notification(TYPE::ADVENTURE, 700.0f, "adventure_02");
  ASSERT_EQ(Scheduled(), 3u);
  EXPECT_NE(device_->scheduled()[1].id, device_->scheduled()[2].id);
  EXPECT_EQ(device_->scheduled()[1].channel, "End of adventure");
  EXPECT_EQ(device_->scheduled()[1].smallIcon, "icon_adventure");
}

TEST_F(NotifyTest, HarvestEndWeighsFireTimesNotDelaysFromDifferentMoments) {
  Notify()->Set_Notification(TYPE::HARVEST_END, 3600.0f);
  Notify()->Set_Notification(TYPE::HARVEST_END, 600.0f);
  ASSERT_EQ(Scheduled(), 1u);
  EXPECT_EQ(LocalTime(*device_->Find(3)), "13:00") << "a sooner end is skipped";
  Notify()->Set_Notification(TYPE::HARVEST_END, 4000.0f);
  EXPECT_EQ(LocalTime(*device_->Find(3)), "13:06") << "a later end replaces it";
  // The field keeps the delay in seconds, not the fire time, so it cannot be compared by itself
  // with a delay given at another moment.
  EXPECT_FLOAT_EQ(Notify()->m_harvestEnd, 4000.0f);

  // Fifty minutes on, a plant that ends in 20 minutes ends after the stored notice (13:06): the
  // notice moves to it even though its delay is shorter than the stored one.
  SetLocal(12, 50);
  Notify()->Set_Notification(TYPE::HARVEST_END, 1200.0f);
  EXPECT_EQ(LocalTime(*device_->Find(3)), "13:10");
}

TEST_F(NotifyTest, CancellingHarvestEndLetsASoonerOneThrough) {
  Notify()->Set_Notification(TYPE::HARVEST_END, 3600.0f);
  // Cancelling has to forget the remembered end as well as remove the notice. If 13:00 were still
  // remembered, the 12:10 notice below would be skipped as a sooner end.
  Notify()->Cancel_Notification(TYPE::HARVEST_END);
  EXPECT_EQ(Scheduled(), 0u);
  Notify()->Set_Notification(TYPE::HARVEST_END, 600.0f);
  ASSERT_TRUE(device_->Find(3));
  EXPECT_EQ(LocalTime(*device_->Find(3)), "12:10");
}

TEST_F(NotifyTest, WaterIsNotAskedForWhileTheSupplyBuffOutlastsIt) {
  auto* strip = game::AreaManager::instance();
  auto* garden = engine::GameObject::Create("Harvest")->AddComponent<game::Area_Harvest>();
  // The garden is put at index 6 of the area list, with the other slots null, before any water
  // notice is requested.
  strip->m_Area.assign(7, nullptr);
  strip->m_Area[6] = garden;
  // The buff ends at 12:30. Water due at 12:15 falls inside it and is not announced; water due at
  // 12:40 comes after it and is.
  garden->m_strSupplyBuffDestTime = game::TimeManager::Calculate_DestTime(1800.0f);

  Notify()->Set_Notification(TYPE::HARVEST_WATER, 900.0f);
  EXPECT_EQ(Scheduled(), 0u);
  Notify()->Set_Notification(TYPE::HARVEST_WATER, 2400.0f);
  EXPECT_EQ(Scheduled(), 1u);
}

TEST_F(NotifyTest, CategoriesAndDelaysKeptPerType) {
  EXPECT_EQ(NotifyManager_Velmora::Get_Category(TYPE::ADVENTURE), "End of adventure");
  // END and a value outside the enum both give an empty category instead of failing.
  EXPECT_EQ(NotifyManager_Velmora::Get_Category(TYPE::END), "");
  EXPECT_EQ(NotifyManager_Velmora::Get_Category(static_cast<TYPE>(9)), "");
  Notify()->SetTime(TYPE::HARVEST_WATER, 50.0f);
  // SetTime keeps the larger delay, so 20 after 50 changes nothing, and a SPIN_END delay leaves
  // the harvest fields alone.
  Notify()->SetTime(TYPE::HARVEST_WATER, 20.0f);
  Notify()->SetTime(TYPE::SPIN_END, 70.0f);
  EXPECT_FLOAT_EQ(Notify()->m_deltaTime_harvestWater, 50.0f);
  EXPECT_FLOAT_EQ(Notify()->m_deltaTime_harvestEnd, 0.0f);
}

TEST_F(NotifyTest, PermissionIsAskedOnlyWhenMissingAndShownOnesAreCleared) {
  auto permissions = std::make_shared<platform::LocalPermissionService>();
  platform::PermissionService::Install(permissions);
  Notify()->Request_Permission();
  // The local service starts with the permission granted, so the first call must not ask; only
  // after Deny does a request go out.
  EXPECT_TRUE(recorded::Details("LocalPermissionService", "Request").empty());
  permissions->Deny(NotifyManager_Velmora::kPermission);
  Notify()->Request_Permission();
  ASSERT_EQ(recorded::Details("LocalPermissionService", "Request").size(), 1u);
  EXPECT_EQ(recorded::Details("LocalPermissionService", "Request")[0], "android.permission.POST_NOTIFICATIONS");
  // The answer to the request arrives with the next frame, so the grant can be checked only after
  // one has run.
  engine_->Frame(1.0f / 60.0f);
  EXPECT_TRUE(permissions->IsGranted(NotifyManager_Velmora::kPermission));

  game::NotifyManager::instance()->Reset_Notification();
  EXPECT_EQ(engine::Recorder::Get().Count("LocalNotificationService", "CancelAllDisplayedNotifications"), 1);
}

}  // namespace
