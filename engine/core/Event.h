// A multicast callback, as widgets raise them: listeners added and removed by id, called in order.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Copying an event copies no listeners: a copied widget (Instantiate) starts with an empty event,
// since listeners capture the original's surroundings. Assigning leaves the target's listeners alone.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // Answers an id for RemoveListener.
  int AddListener(std::function<void(Args...)> fn) {
    auto entry = std::make_shared<Entry>();
    entry->id = nextId_++;
    entry->fn = std::move(fn);
    listeners_.push_back(std::move(entry));
    return listeners_.back()->id;
  }

  void RemoveListener(int id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        listeners_.erase(it);
        return;
      }
    }
  }

  void RemoveAllListeners() {
    for (auto& e : listeners_) e->removed = true;
    listeners_.clear();
  }

  // Calls the listeners present when the call began; one removed meanwhile is skipped, one added
  // meanwhile waits for the next call.
  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    std::vector<std::shared_ptr<Entry>> snapshot = listeners_;
    for (const auto& e : snapshot) {
      if (!e->removed && e->fn) e->fn(args...);
    }
  }

  size_t listenerCount() const { return listeners_.size(); }

 private:
  struct Entry {
    int id = 0;
    bool removed = false;
    std::function<void(Args...)> fn;
  };
  std::vector<std::shared_ptr<Entry>> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
