/*
 * Gives UTC and local time from one of two sources: the system clock, or a set time that moves on
 * by the frame lengths passed to Advance. A shift is added to either, and local time is UTC plus a
 * stored zone offset, read from the system once, at construction.
 */
#include "engine/core/DeviceClock.h"

#include <ctime>

#include "engine/core/Engine.h"

namespace engine {

namespace {
int SystemZoneOffsetMinutes() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds: 7200 gives 120.
  return static_cast<int>(local.tm_gmtoff / 60);
}
}  // namespace

DeviceClock::TimePoint DeviceClock::UtcNow() { return Engine::Get().clock().Utc(); }
DeviceClock::TimePoint DeviceClock::LocalNow() { return Engine::Get().clock().Local(); }
int DeviceClock::ZoneOffsetMinutes() { return Engine::Get().clock().zoneOffsetMinutes(); }

DeviceClock::Civil DeviceClock::CivilOf(TimePoint t) {
  using namespace std::chrono;
  // floor, not a cast, keeps times before 1970 on their own day, with a time of day that is not
  // negative.
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss<milliseconds> hms{t - day};
  return {static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
          static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
          static_cast<int>(hms.seconds().count())};
}

DeviceClock::DeviceClock() : zoneOffsetMinutes_(SystemZoneOffsetMinutes()) {}

void DeviceClock::Set(TimePoint utc) {
  set_ = true;
  setUtc_ = utc;
  advanced_ = 0.0;
  // Earlier shifts are dropped, so the clock reads exactly utc.
  shift_ = std::chrono::milliseconds(0);
}

void DeviceClock::Shift(std::chrono::milliseconds amount) { shift_ += amount; }

void DeviceClock::SetZoneOffsetMinutes(int minutes) { zoneOffsetMinutes_ = minutes; }

void DeviceClock::Advance(double seconds) {
  if (set_) advanced_ += seconds;
}

DeviceClock::TimePoint DeviceClock::Utc() const {
  if (!set_) {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now()) + shift_;
  }
  // The sum is kept in seconds as a double, so parts of a millisecond are not lost each frame.
  return setUtc_ + std::chrono::milliseconds(static_cast<int64_t>(advanced_ * 1000.0)) + shift_;
}

DeviceClock::TimePoint DeviceClock::Local() const { return Utc() + std::chrono::minutes(zoneOffsetMinutes_); }

}  // namespace engine
