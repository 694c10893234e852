/*
 * Filters requests for timer notices and passes on those that remain with their channel, texts and
 * icon. Set_Notification checks the player's settings and the hour, then ReservationNotification
 * applies the rules of the single type and hands the result to NotifyManager. The time of the last
 * harvest-end notice is remembered between calls, so that the latest harvest decides.
 */
#include "game/core/NotifyManager_Velmora.h"

#include <chrono>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "game/core/IGardenSupply.h"
#include "game/core/NotifyManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"
#include "game/popup/PopupManager.h"
#include "platform/PermissionService.h"

namespace game {

namespace {

// What is fixed for a type: content is a text code to look up, not the text shown, and an id of -1
// means no fixed one.
struct TypeInfo {
  const char* channel;
  int id;
  const char* content;
  const char* smallIcon;
};

// Rows stand in the order of TYPE, since the value is the index. The last row answers for END and
// for values out of range, so the reference returned is valid for any input.
const TypeInfo& Info(NotifyManager_Velmora::TYPE type) {
  static const TypeInfo kTable[] = {
      {"End of adventure", -1, "tip0912", "icon_adventure"},
      {"Finished pulling out the thread", 1, "tip0913", "icon_spin"},
      {"Need to water it", 2, "tip0908", "icon_harvest"},
      {"End of cultivation", 3, "tip0909", "icon_harvest"},
      {"End of drying", 4, "tip0911", "icon_harvest"},
      {"", -1, "", ""},
  };
  const int index = static_cast<int>(type);
  return kTable[index >= 0 && index < 5 ? index : 5];
}

// Seconds left of the garden's supply buff; 0 without a garden or a buff.
double SupplyBuffLeft() { return IGardenSupply::Get().SupplyBuffLeft(); }

}  // namespace

std::string NotifyManager_Velmora::Get_Category(TYPE type) { return Info(type).channel; }

int NotifyManager_Velmora::FixedId(TYPE type) { return Info(type).id; }

void NotifyManager_Velmora::Set_Notification(TYPE type, float seconds, const std::string& textCode) {
  Set_Notification(type, seconds, textCode, FixedId(type));
}

void NotifyManager_Velmora::Set_Notification(TYPE type, float seconds, const std::string& textCode, int fixedId) {
  SaveManager* save = SaveManager::instance();
  // This comes before the other checks: with "Push" off nothing is scheduled, and a harvest-end
  // time already remembered stays as it was.
  if (!save->Get_GeneralFlag(kPushKey)) return;
  if (seconds <= 0.0f) return;
  if (!save->Get_GeneralFlag(kNightKey)) {
    using namespace std::chrono;
    const auto fire = engine::DeviceClock::LocalNow() + TimeManager::SecondsToMilliseconds(seconds);
    // Taking the start of the day from the fire time leaves the time of day, cut to whole hours. A
    // notice for 07:59 gives 7 and is dropped, 08:00 gives 8 and passes, 21:59 gives 21 and
    // passes, 22:00 is dropped.
    const auto hour = duration_cast<hours>(fire - floor<days>(fire)).count();
    if (hour > 21 || hour <= 7) {
      engine::Log::Info("NotifyManager_Velmora: " + Get_Category(type) + " falls at night, not scheduled");
      return;
    }
  }
  ReservationNotification(type, seconds, textCode, fixedId);
}

void NotifyManager_Velmora::ReservationNotification(TYPE type, float seconds, const std::string& textCode,
                                                   int fixedId) {
  PopupManager* popups = PopupManager::instance();
  std::string content;
  switch (type) {
    case TYPE::ADVENTURE:
      // The adventure's own text, looked up by textCode, is put into the sentence of tip0912.
      content = TextFormat::Format(popups->GetOutputContext("tip0912"), {popups->GetOutputContext(textCode)});
      break;
    case TYPE::HARVEST_WATER:
      // A watering notice due while the supply buff still runs is dropped: with 600 seconds to go
      // and 900 of buff left nothing is sent. Equal times pass.
      if (seconds < SupplyBuffLeft()) return;
      content = popups->GetOutputContext(Info(type).content);
      break;
    case TYPE::HARVEST_END: {
      // UTC keeps the comparison steady when the device's time zone changes between two requests.
      const auto fire = engine::DeviceClock::UtcNow() + TimeManager::SecondsToMilliseconds(seconds);
      // Only a later or equal moment replaces the remembered one. With 12:00 stored, a request for
      // 11:00 is dropped and one for 12:30 takes over. A stored moment already past blocks
      // nothing, because the delay here is positive.
      if (m_harvestEndFireTime && *m_harvestEndFireTime > fire) return;
      m_harvestEndFireTime = fire;
      m_harvestEnd = seconds;
      content = popups->GetOutputContext(Info(type).content);
      break;
    }
    case TYPE::SPIN_END:
    case TYPE::DRY_END:
      content = popups->GetOutputContext(Info(type).content);
      break;
    // END and unknown values stop here, so the empty fallback row is not sent.
    default:
      return;
  }
  const TypeInfo& info = Info(type);
  NotifyManager::ReservationNotification_Android(info.channel, popups->GetOutputContext(kTitleCode), content,
                                                 info.smallIcon, kLargeIcon, seconds, fixedId);
}

void NotifyManager_Velmora::Cancel_Notification(TYPE type) {
  // For the types with a fixed id, 1 to 4, the enum value and the id in the table are the same
  // number. Changing one without the other would cancel the wrong notice.
  NotifyManager::Cancel_Notification_Android(static_cast<int>(type));
  // A cancelled harvest-end notice no longer stands in the way of a sooner one.
  if (type == TYPE::HARVEST_END) m_harvestEndFireTime.reset();
}

void NotifyManager_Velmora::Cancel_Notification_Id(int fixedId) { NotifyManager::Cancel_Notification_Android(fixedId); }

void NotifyManager_Velmora::Request_Permission() {
  platform::PermissionService& permissions = platform::PermissionService::Current();
  if (permissions.IsGranted(kPermission)) return;
  engine::Log::Info(std::string("NotifyManager_Velmora: Request_Permission ") + kPermission);
  // No callback is given, so the player's answer is not handled here.
  permissions.Request(kPermission, nullptr);
}

void NotifyManager_Velmora::Reset_Notification() { NotifyManager::Reset_Notification(); }

// Raises the stored delay and does not lower it: 300 followed by 120 leaves 300. Types without a
// field are ignored.
void NotifyManager_Velmora::SetTime(TYPE type, float seconds) {
  switch (type) {
    case TYPE::HARVEST_WATER:
      if (seconds > m_deltaTime_harvestWater) m_deltaTime_harvestWater = seconds;
      break;
    case TYPE::DRY_END:
      if (seconds > m_deltaTime_DryEnd) m_deltaTime_DryEnd = seconds;
      break;
    case TYPE::HARVEST_END:
      if (seconds > m_deltaTime_harvestEnd) m_deltaTime_harvestEnd = seconds;
      break;
    default:
      break;
  }
}

}  // namespace game
