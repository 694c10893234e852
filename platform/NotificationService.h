// The device's local notifications: channels, notifications scheduled for a local time (with a fixed
// id or one the device picks), cancelling, and clearing what is shown. An interface with a local
// implementation; one service per running engine.
#pragma once
#include <chrono>
#include <memory>
#include <string>

namespace platform {

// One notification as the game hands it to the device.
struct LocalNotification {
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  // Device local wall time (engine::DeviceClock::LocalNow's axis).
  TimePoint fireTime{};
  int id = -1;
};

class NotificationService {
 public:
  static constexpr int kDefaultImportance = 3;

  virtual ~NotificationService() = default;

  // Registers (or re-registers) a channel; answers its id.
  virtual std::string RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                                      int importance) = 0;
  // Sends with the notification's id; answers the id the device chose.
  virtual int SendNotification(const LocalNotification& notification) = 0;
  // Sends with an id the device picks (the notification's own id is ignored); answers that id.
  virtual int SendNotificationAutoId(const LocalNotification& notification) = 0;
  // Cancels the scheduled (or shown) notification with that id; nothing when none has it.
  virtual void CancelNotification(int id) = 0;
  // Removes every notification the device shows; scheduled ones stay.
  virtual void CancelAllDisplayedNotifications() = 0;

  // The running engine's service: the one installed, else a LocalNotificationService.
  static NotificationService& Current();
  static void Install(std::shared_ptr<NotificationService> service);
};

}  // namespace platform
