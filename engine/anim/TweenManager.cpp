/*
 * Keeps the tweens in active_ and advances them from an engine frame hook. While that loop runs,
 * updating_ sends new tweens to pending_ and holds back removal, so the indices stay valid. After
 * the loop, killed tweens and those taken over by a sequence are dropped, then pending_ joins
 * active_.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/anim/TweenState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager::TweenManager() {
  hookId_ = Engine::Get().AddHook(FramePhase::Update, [this] { Update(); }, 0);
}

TweenManager::~TweenManager() {
  // The hook captured this, so it must go before the manager does; the engine itself may already
  // be gone.
  if (Engine* e = Engine::TryGet()) e->RemoveHook(hookId_);
}

TweenManager& TweenManager::Get() { return Engine::Get().Service<TweenManager>(); }

void TweenManager::Add(std::shared_ptr<TweenState> tween) {
  if (updating_) {
    pending_.push_back(std::move(tween));
  } else {
    active_.push_back(std::move(tween));
  }
}

void TweenManager::Update() {
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  updating_ = true;
  // Indexing, because a callback may add tweens (they wait in pending_) but never removes any.
  for (size_t i = 0; i < active_.size(); ++i) {
    std::shared_ptr<TweenState> tween = active_[i];
    if (tween->killed || tween->inSequence) continue;
    try {
      tween->Advance(tween->unscaled ? unscaled : scaled);
    } catch (const std::exception& ex) {
      Log::Error(std::string("Tweens: a callback failed: ") + ex.what());
      // Killed, or the same callback could throw again on the next frame.
      tween->Kill(false);
    } catch (...) {
      Log::Error("Tweens: a callback failed");
      tween->Kill(false);
    }
  }
  updating_ = false;
  Sweep();
  // Joined after the loop, so a new tween is not charged the time of the frame that made it.
  for (auto& t : pending_) active_.push_back(std::move(t));
  pending_.clear();
}

void TweenManager::Sweep() {
  active_.erase(std::remove_if(active_.begin(), active_.end(),
                               [](const std::shared_ptr<TweenState>& t) { return t->killed || t->inSequence; }),
                active_.end());
}

void TweenManager::ForEach(const std::function<void(TweenState&)>& fn) {
  // A snapshot, since killing a tween runs its OnKill, which may make or kill others.
  std::vector<std::shared_ptr<TweenState>> all = active_;
  all.insert(all.end(), pending_.begin(), pending_.end());
  for (auto& t : all) {
    // An earlier fn may have killed this one since the snapshot was taken.
    if (!t->killed && !t->inSequence) fn(*t);
  }
  if (!updating_) Sweep();
}

int TweenManager::activeCount() const {
  int n = 0;
  for (const auto& t : active_) n += (!t->killed && !t->inSequence) ? 1 : 0;
  for (const auto& t : pending_) n += (!t->killed && !t->inSequence) ? 1 : 0;
  return n;
}

}  // namespace engine
