// Scenes by name: builder functions, the active scene, switches at the end of the frame, background loads.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation;
class Scene;

class SceneManager {
 public:
  using Builder = std::function<void()>;

  static void LoadScene(const std::string& name);
  // A load whose progress climbs to 0.9 and holds there until allowSceneActivation.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::string ActiveSceneName();

  SceneManager();
  ~SceneManager();

  // Registers the function that fills a scene with its objects.
  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const;
  void RequestLoad(const std::string& name);
  std::shared_ptr<AsyncOperation> RequestLoadAsync(const std::string& name);

  Scene* active() const { return active_.get(); }
  Scene* persistent() const { return persistent_.get(); }
  // The loaded scenes in search order: the active one, then the objects kept across loads.
  std::vector<Scene*> loaded() const;

  // Called by the engine at the end of each frame.
  void AdvanceLoads();
  void ProcessSwitch();
  // Frames a background load takes to reach 0.9.
  void setLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }
  // Destroys every scene object, the kept ones too: the end of a run.
  void UnloadAll();

 private:
  void SwitchTo(const std::string& name);

  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::string pending_;
  struct Load {
    std::shared_ptr<AsyncOperation> op;
    int frames = 0;
  };
  std::vector<Load> loads_;
  int loadFrames_ = 3;
};

}  // namespace engine
