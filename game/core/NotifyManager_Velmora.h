// Decides whether and how a timer's local notification is scheduled, under the player's settings
// "Push" and "Night": adventure back, thread spun, plants to water or fully grown.
#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "game/core/Singleton.h"

namespace game {

class NotifyManager_Velmora : public Singleton<NotifyManager_Velmora> {
 public:
  static constexpr const char* kTypeName = "NotifyManager_Velmora";

  enum class TYPE { ADVENTURE = 0, SPIN_END = 1, HARVEST_WATER = 2, HARVEST_END = 3, DRY_END = 4, END = 5 };

  static constexpr const char* kPushKey = "Push";
  static constexpr const char* kNightKey = "Night";
  static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
  static constexpr const char* kTitleCode = "tip0906";
  static constexpr const char* kLargeIcon = "icon_main";

  // Schedules a notification that many seconds from now when the settings allow: "Push" exactly
  // "True", a positive delay, and (unless "Night" is exactly "True") a local fire time from 08:00
  // to 21:59. textCode names the adventure for ADVENTURE and is not read otherwise.
  void Set_Notification(TYPE type, float seconds, const std::string& textCode = "");
  // The same under an id of the caller's, replacing what that id had: each running adventure keeps
  // a notice of its own, which shortening it replaces or withdraws.
  void Set_Notification(TYPE type, float seconds, const std::string& textCode, int fixedId);
  // Cancels the scheduled notification whose id is the type's value.
  void Cancel_Notification(TYPE type);
  // Cancels the scheduled notification of that id.
  void Cancel_Notification_Id(int fixedId);
  // Asks the player for the notification permission when it is not granted.
  void Request_Permission();
  // Clears every notification the device shows.
  void Reset_Notification();
  // Keeps the larger of the stored delay and the given one, for the harvest and drying types.
  void SetTime(TYPE type, float seconds);
  // The channel of the type; "" for END and any other value.
  static std::string Get_Category(TYPE type);
  // The fixed id of the type; -1 where the device picks one.
  static int FixedId(TYPE type);

  float m_deltaTime_harvestWater = 0.0f;
  float m_deltaTime_harvestEnd = 0.0f;
  float m_deltaTime_DryEnd = 0.0f;
  // The delay of the last harvest-end notification scheduled.
  float m_harvestEnd = 0.0f;

 private:
  void ReservationNotification(TYPE type, float seconds, const std::string& textCode, int fixedId);
  // When the last harvest-end notification fires (UTC), so a later request is weighed against
  // that moment rather than against a delay counted from another time.
  std::optional<std::chrono::sys_time<std::chrono::milliseconds>> m_harvestEndFireTime;
};

}  // namespace game
