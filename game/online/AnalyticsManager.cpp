/*
 * Turns each analytics event into one recorder entry and one info log line; the methods share no
 * state.
 */
#include "game/online/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"

namespace game {

void AnalyticsManager::Analytics(const std::string& _strEventName, const std::string& _strEventContent) {
  // An empty content is left out, so the record is the bare event name, not a join with an empty
  // part.
  engine::Recorder::Record("AnalyticsManager", "Analytics",
                           _strEventContent.empty() ? _strEventName : engine::Recorder::Join({_strEventName, _strEventContent}));
  engine::Log::Info("Analytics: " + _strEventName + (_strEventContent.empty() ? "" : " " + _strEventContent));
}

void AnalyticsManager::InitEvent(const std::string& platform) {
  engine::Recorder::Record("AnalyticsManager", "InitEvent", platform);
  engine::Log::Info("Analytics: InitEvent platform=" + platform);
}

}  // namespace game
