/*
 * Keeps notification requests as plain lists in memory, with no timer behind them. Both send calls
 * end in Store, which replaces by id, then records and logs the result; cancelling removes from
 * the same list that Find searches. A notification stays listed after its fire time has passed,
 * until it is cancelled or its id is sent again.
 */
#include "platform/LocalNotificationService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"

namespace platform {

namespace {
// Zero-padded fields keep the width fixed: 5 March 2024, 9:07:03 gives "2024-03-05 09:07:03".
std::string TimeText(LocalNotification::TimePoint t) {
  const auto c = engine::DeviceClock::CivilOf(t);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return buf;
}
}  // namespace

std::string LocalNotificationService::RegisterChannel(const std::string& id, const std::string& name,
                                                      const std::string& description, int importance) {
  // A known id is overwritten in place, so the list holds one entry per id and keeps its order.
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.id == id; });
  if (it == channels_.end()) {
    channels_.push_back({id, name, description, importance});
  } else {
    *it = {id, name, description, importance};
  }
  engine::Recorder::Record("LocalNotificationService", "RegisterChannel",
                           engine::Recorder::Join({id, name, description, std::to_string(importance)}));
  engine::Log::Info("Notifications: channel \"" + id + "\"");
  return id;
}

int LocalNotificationService::Store(LocalNotification n, const char* call) {
  // A device replaces a notification of the same id.
  scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(),
                                  [&](const LocalNotification& s) { return s.id == n.id; }),
                   scheduled_.end());
  // A replaced notification moves to the end: with 1 and 2 listed, sending 1 again leaves 2, 1.
  scheduled_.push_back(n);
  engine::Recorder::Record("LocalNotificationService", call,
                           engine::Recorder::Join({std::to_string(n.id), n.channel, TimeText(n.fireTime)}));
  engine::Log::Info("Notifications: scheduled " + std::to_string(n.id) + " on \"" + n.channel + "\" at " +
                    TimeText(n.fireTime) + " local: " + n.title + " / " + n.text);
  return n.id;
}

int LocalNotificationService::SendNotification(const LocalNotification& notification) {
  return Store(notification, "SendNotification");
}

int LocalNotificationService::SendNotificationAutoId(const LocalNotification& notification) {
  LocalNotification n = notification;
  // The caller's id is ignored and its own object stays unchanged; the first call returns 1000,
  // the next 1001.
  n.id = nextAutoId_++;
  return Store(std::move(n), "SendNotificationAutoId");
}

void LocalNotificationService::CancelNotification(int id) {
  // An unknown id removes nothing, yet the call is still recorded and logged.
  scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(),
                                  [&](const LocalNotification& s) { return s.id == id; }),
                   scheduled_.end());
  engine::Recorder::Record("LocalNotificationService", "CancelNotification", std::to_string(id));
  engine::Log::Info("Notifications: cancel " + std::to_string(id));
}

void LocalNotificationService::CancelAllDisplayedNotifications() {
  // Nothing is ever shown locally (nothing fires while the game is the test), so only record it.
  engine::Recorder::Record("LocalNotificationService", "CancelAllDisplayedNotifications");
  engine::Log::Info("Notifications: clear shown");
}

std::optional<LocalNotification> LocalNotificationService::Find(int id) const {
  for (const auto& n : scheduled_) {
    // Returns a copy, which stays valid when the list changes later.
    if (n.id == id) return n;
  }
  return std::nullopt;
}

}  // namespace platform
