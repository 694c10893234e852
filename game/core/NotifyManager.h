// The thin layer over the device's notification service: channels, scheduling with or without a
// fixed id, cancelling, and clearing what is shown. Static operations; the manager object exists
// only so the scene's start order can name it.
#pragma once
#include <string>

#include "game/core/Singleton.h"

namespace game {

class NotifyManager : public Singleton<NotifyManager> {
 public:
  static constexpr const char* kTypeName = "NotifyManager";

  // Registers the channel, then sends a notification firing at local now + seconds. A negative id
  // lets the device choose one; otherwise the notification of that id is cancelled first and replaced.
  static void ReservationNotification_Android(const std::string& channelId, const std::string& title,
                                              const std::string& content, const std::string& smallIcon,
                                              const std::string& largeIcon, float seconds, int fixedId);
  // A channel whose id, name and description are all the given text, at the default importance.
  static std::string Set_Channel_Android(const std::string& id);
  static void Cancel_Notification_Android(int id);
  // Clears all notifications the device shows.
  static void Reset_Notification();
};

}  // namespace game
