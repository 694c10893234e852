// Deep links: the address the game was launched with and the listeners for links that arrive later.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class DeepLinkEvents {
 public:
  // The launch address, empty when the game was started without one.
  std::string absoluteURL;

  int AddListener(std::function<void(const std::string&)> fn);
  void RemoveListener(int id);
  // Sets absoluteURL and tells every listener.
  void Dispatch(const std::string& address);

 private:
  struct Listener {
    int id;
    std::function<void(const std::string&)> fn;
  };
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
