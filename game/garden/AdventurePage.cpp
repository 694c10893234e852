/*
 * Turns plain values into what the page displays, with no saved state read or changed. Both time
 * texts share Split and differ in what they keep of it.
 */
#include "game/garden/AdventurePage.h"

#include "game/core/TextFormat.h"

namespace game {

namespace {

struct Clock {
  int h = 0;
  int m = 0;
  int s = 0;
};

// Whole hours, minutes and seconds; a 60 that truncation leaves carries and then shows as 0.
Clock Split(float t) {
  Clock c;
  c.h = static_cast<int>(t / 3600.0f);
  c.m = static_cast<int>((t - 3600.0f * static_cast<float>(c.h)) / 60.0f);
  c.s = static_cast<int>(t - 3600.0f * static_cast<float>(c.h) - 60.0f * static_cast<float>(c.m));
  // The carries come before the resets: 0 h 59 min 60 s becomes 60 min, then 1 h, and only then do
  // minutes and seconds drop to 0.
  if (c.s > 59) c.m += 1;
  if (c.m > 59) c.h += 1;
  if (c.m >= 60) c.m = 0;
  if (c.s >= 60) c.s = 0;
  return c;
}

}  // namespace

// A running adventure is decided by its time alone and the slots are ignored. Otherwise the first
// slot must hold a doll, and the second counts only when oneDoll is false.
AdventurePage::Button AdventurePage::Button_State(bool running, float secondsLeft, bool oneDoll, bool slot1,
                                                  bool slot2) {
  if (running) {
    if (secondsLeft > 0.0f) return {"system_0149", "button_null", true};
    return {"system_0397", "button_green", false};
  }
  const bool ready = slot1 && (oneDoll || slot2);
  if (ready) return {"system_0148", "button_green", false};
  return {"system_0147", "button_null", false};
}

std::string AdventurePage::Format_Time(float t) {
  if (t <= 0.0f) return "00:00:00";
  const Clock c = Split(t);
  return TextFormat::Format("{0:00}:{1:00}:{2:00}", {c.h, c.m, c.s});
}

// 1800 seconds give "30 : 00", but 3700 give "01 : 40", so it suits times under an hour.
std::string AdventurePage::Format_Rest(float t) {
  const Clock c = t > 0.0f ? Split(t) : Clock{};
  return TextFormat::Format("{0:00} : {1:00}", {c.m, c.s});
}

}  // namespace game
