// A background operation, such as a scene load, with its progress and the hold before activation.
#pragma once
#include <functional>
#include <string>

namespace engine {

class AsyncOperation {
 public:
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
