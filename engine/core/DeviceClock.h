// The device's wall clock: UTC and the local zone, real or set and moved by tests and scripts.
#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

class DeviceClock {
 public:
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

  static TimePoint UtcNow();
  // Local wall time, expressed on the same axis as UTC (UTC plus the zone offset).
  static TimePoint LocalNow();
  static int ZoneOffsetMinutes();

  // A time point's calendar fields, for texts such as file stamps and log lines.
  struct Civil {
    int year;
    unsigned month, day;
    int hour, minute, second;
  };
  static Civil CivilOf(TimePoint t);

  DeviceClock();
  // From now on the clock reads this time and advances with the frames the host runs.
  void Set(TimePoint utc);
  // Moves the clock forward (or back with a negative amount).
  void Shift(std::chrono::milliseconds amount);
  void SetZoneOffsetMinutes(int minutes);
  // Called by the host once per frame with the frame's real length.
  void Advance(double seconds);

  TimePoint Utc() const;
  TimePoint Local() const;
  int zoneOffsetMinutes() const { return zoneOffsetMinutes_; }
  bool isSet() const { return set_; }

 private:
  bool set_ = false;
  TimePoint setUtc_{};
  double advanced_ = 0.0;
  std::chrono::milliseconds shift_{0};
  int zoneOffsetMinutes_ = 0;
};

}  // namespace engine
