// The analytics sink of the game: every event is kept as a record (the recorder and the log), nothing
// is sent.
#pragma once
#include <string>

#include "game/core/Singleton.h"

namespace game {

class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  static constexpr const char* kTypeName = "AnalyticsManager";

  // One event; the content is "" except for counted offers.
  void Analytics(const std::string& _strEventName, const std::string& _strEventContent);
  // The start event with the running platform's name.
  void InitEvent(const std::string& platform);
};

}  // namespace game
