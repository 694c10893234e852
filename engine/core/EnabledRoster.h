// The enabled components of one kind, kept as they are enabled and disabled, and given in scene
// order, so finding them never walks every object.
#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneOrder.h"

namespace engine {

template <class T>
class EnabledRoster {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) != items_.end()) return;
    items_.push_back(item);
    ++version_;
  }
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    ++version_;
  }
  // Changes with every addition and removal, never repeating.
  uint64_t version() const { return version_; }

  // The members on the loaded scenes in the engine's walk order; sorted again only after the roster
  // or the hierarchy changed.
  const std::vector<T*>& InSceneOrder() {
    Engine* engine = Engine::TryGet();
    uint64_t hierarchy = engine ? engine->hierarchyVersion() : 0;
    if (engine == sortedFor_ && version_ == sortedVersion_ && hierarchy == sortedHierarchy_) return sorted_;
    std::vector<std::pair<std::vector<size_t>, T*>> placed;
    for (T* item : items_) {
      if (auto place = SceneOrder::Place(item->gameObject())) placed.emplace_back(std::move(*place), item);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    sorted_.clear();
    for (auto& p : placed) sorted_.push_back(p.second);
    sortedFor_ = engine;
    sortedVersion_ = version_;
    sortedHierarchy_ = hierarchy;
    return sorted_;
  }

 private:
  std::vector<T*> items_;
  uint64_t version_ = 1;
  std::vector<T*> sorted_;
  Engine* sortedFor_ = nullptr;
  uint64_t sortedVersion_ = 0;
  uint64_t sortedHierarchy_ = 0;
};

}  // namespace engine
