// The local notification service: keeps the channels and the scheduled notifications in memory,
// logs each call and records it ("id channel fire-time" for a notification), so tests and scripts can
// check what the game asked.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/NotificationService.h"

namespace platform {

class LocalNotificationService : public NotificationService {
 public:
  struct Channel {
    std::string id, name, description;
    int importance = kDefaultImportance;
  };
  std::string RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                              int importance) override;
  int SendNotification(const LocalNotification& notification) override;
  int SendNotificationAutoId(const LocalNotification& notification) override;
  void CancelNotification(int id) override;
  void CancelAllDisplayedNotifications() override;

  // Scheduled and not cancelled, in the order they were sent.
  const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
  std::optional<LocalNotification> Find(int id) const;
  const std::vector<Channel>& channels() const { return channels_; }

 private:
  int Store(LocalNotification notification, const char* call);

  std::vector<Channel> channels_;
  std::vector<LocalNotification> scheduled_;
  // Device-chosen ids start high, clear of the game's fixed ones.
  int nextAutoId_ = 1000;
};

}  // namespace platform
