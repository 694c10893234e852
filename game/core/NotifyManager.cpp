/*
 * Builds device notifications from plain values and passes them to the platform's service, keeping
 * no state of its own. Scheduling registers the channel first, because the notification carries
 * the text that the registration returns.
 */
#include "game/core/NotifyManager.h"

#include "engine/core/DeviceClock.h"
#include "game/core/TimeManager.h"
#include "platform/NotificationService.h"

namespace game {

void NotifyManager::ReservationNotification_Android(const std::string& channelId, const std::string& title,
                                                    const std::string& content, const std::string& smallIcon,
                                                    const std::string& largeIcon, float seconds, int fixedId) {
  platform::NotificationService& device = platform::NotificationService::Current();
  platform::LocalNotification n;
  n.channel = Set_Channel_Android(channelId);
  n.title = title;
  n.text = content;
  n.smallIcon = smallIcon;
  n.largeIcon = largeIcon;
  // The delay becomes a moment on the device's local clock, counted from this call.
  n.fireTime = engine::DeviceClock::LocalNow() + TimeManager::SecondsToMilliseconds(seconds);
  // Zero counts as a fixed id; only negative values such as -1 leave the choice to the device.
  if (fixedId < 0) {
    device.SendNotificationAutoId(n);
    return;
  }
  n.id = fixedId;
  // Cancelling comes first, so the id does not keep an earlier notification beside the new one.
  device.CancelNotification(fixedId);
  device.SendNotification(n);
}

std::string NotifyManager::Set_Channel_Android(const std::string& id) {
  return platform::NotificationService::Current().RegisterChannel(id, id, id,
                                                                  platform::NotificationService::kDefaultImportance);
}

void NotifyManager::Cancel_Notification_Android(int id) { platform::NotificationService::Current().CancelNotification(id); }

void NotifyManager::Reset_Notification() { platform::NotificationService::Current().CancelAllDisplayedNotifications(); }

}  // namespace game
