// The engine service that runs every tween once a frame, on scaled or unscaled time.
#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class TweenState;

class TweenManager {
 public:
  // Registers its frame hook (Update phase) with the running engine.
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The running engine's manager, made on first use.
  static TweenManager& Get();

  // A tween added while the tweens are being run starts on the next frame.
  void Add(std::shared_ptr<TweenState> tween);
  // Advances every tween by this frame's time; the frame hook calls it.
  void Update();
  // Calls fn on every live tween the manager runs (not those inside sequences).
  void ForEach(const std::function<void(TweenState&)>& fn);
  int activeCount() const;

 private:
  void Sweep();

  std::vector<std::shared_ptr<TweenState>> active_;
  std::vector<std::shared_ptr<TweenState>> pending_;
  bool updating_ = false;
  int hookId_ = 0;
};

}  // namespace engine
