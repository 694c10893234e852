/*
 * Simulates a rewarded ad network in memory: Load marks a unit ready, Show uses that mark up, and
 * Report queues each outcome for the handler on the main thread. SetLoadFailures and SetEnding
 * choose the outcomes. A slot in the engine holds the service; Current creates one on first use
 * and Install replaces it.
 */
#include "platform/AdService.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Recorder.h"

namespace platform {

namespace {

struct AdSlot {
  std::shared_ptr<AdService> service;
};

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  // getenv returns null for an unset variable, which becomes the same empty text as a blank one.
  return v ? v : "";
}

}  // namespace

AdService& AdService::Current() {
  auto& slot = engine::Engine::Get().Service<AdSlot>();
  if (!slot.service) slot.service = std::make_shared<AdService>();
  return *slot.service;
}

void AdService::Install(std::shared_ptr<AdService> service) { engine::Engine::Get().Service<AdSlot>().service = std::move(service); }

std::string AdService::UnitFromSettings() {
  const std::string unit = Env("TEASHOP_AD_UNIT");
  return unit.empty() ? "local-rewarded" : unit;
}

std::string AdService::KeyFromSettings() { return Env("TEASHOP_AD_KEY"); }

void AdService::Initialize(const std::string& sdkKey, const std::string& userId) {
  userId_ = userId;
  // The key is the network's secret: only whether one was given is logged.
  engine::Log::Info(std::string("AdService: initialised ") + (sdkKey.empty() ? "without a key (local ads)" : "with a key"));
}

void AdService::Report(Event event, const std::string& adUnitId, const std::string& info) {
  std::weak_ptr<bool> alive = alive_;
  engine::MainThreadQueue::Post([this, alive, event, adUnitId, info] {
    // The service may be gone when the queue runs, so alive is tested before handler_ is read. The
    // handler is looked up at delivery, so one set after Load can still get its event.
    if (alive.expired() || !handler_) return;
    handler_(event, adUnitId, info);
  });
}

void AdService::Load(const std::string& adUnitId) {
  ++loads_;
  engine::Recorder::Record("AdService", "Load", adUnitId);
  if (loadFailures_ > 0) {
    --loadFailures_;
    Report(Event::LoadFailed, adUnitId, "NoFill");
    return;
  }
  // Ready at once, before the Loaded event is delivered; loading a unit twice still allows only
  // one Show.
  ready_.insert(adUnitId);
  Report(Event::Loaded, adUnitId);
}

void AdService::Show(const std::string& adUnitId) {
  engine::Recorder::Record("AdService", "Show", adUnitId);
  // The erase runs first, so an ad scripted to fail is used up as well.
  if (!ready_.erase(adUnitId) || ending_ == Ending::DisplayFail) {
    Report(Event::DisplayFailed, adUnitId, "NotReady");
    return;
  }
  Report(Event::Displayed, adUnitId);
  Report(Event::RevenuePaid, adUnitId, "0.01");
  switch (ending_) {
    case Ending::Reward:
      Report(Event::ReceivedReward, adUnitId);
      Report(Event::Hidden, adUnitId);
      break;
    case Ending::LateReward:
      Report(Event::Hidden, adUnitId);
      Report(Event::ReceivedReward, adUnitId);
      break;
    case Ending::Close:
    case Ending::DisplayFail:
      Report(Event::Hidden, adUnitId);
      break;
  }
}

}  // namespace platform
