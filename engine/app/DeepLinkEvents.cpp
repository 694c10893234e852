/*
 * Keeps the latest deep link and passes each new one to the listeners in the order they were
 * added.
 */
#include "engine/app/DeepLinkEvents.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

int DeepLinkEvents::AddListener(std::function<void(const std::string&)> fn) {
  int id = nextId_++;
  listeners_.push_back({id, std::move(fn)});
  return id;
}

void DeepLinkEvents::RemoveListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; }),
                   listeners_.end());
}

void DeepLinkEvents::Dispatch(const std::string& address) {
  absoluteURL = address;
  Log::Info("Engine: deep link " + address);
  // A listener may add or remove listeners while this loop runs; one removed midway is still
  // called.
  auto copy = listeners_;
  for (auto& l : copy) l.fn(address);
}

}  // namespace engine
