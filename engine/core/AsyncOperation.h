// A background operation, such as a scene load, with its progress and the hold before activation.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AsyncOperation {
 public:
  // An operation already done, for work that finishes at once but is polled like a load.
  static std::shared_ptr<AsyncOperation> Completed() {
    auto op = std::make_shared<AsyncOperation>();
    op->progress_ = 1.0f;
    op->done_ = true;
    return op;
  }

  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // A scene load stops at 0.9 until this is set.
  bool allowSceneActivation = true;
  std::function<void()> completed;

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0.0f;
  bool done_ = false;
};

}  // namespace engine
