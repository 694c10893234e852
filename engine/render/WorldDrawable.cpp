#include "engine/render/WorldDrawable.h"

namespace engine {

namespace {
std::vector<WorldDrawable*>& LiveList() {
  static std::vector<WorldDrawable*> list;
  return list;
}
}  // namespace

WorldDrawable::WorldDrawable() : liveIndex_(LiveList().size()) { LiveList().push_back(this); }

WorldDrawable::WorldDrawable(const WorldDrawable& o)
    : Component(o), sortingLayerName(o.sortingLayerName), sortingOrder(o.sortingOrder), liveIndex_(LiveList().size()) {
  LiveList().push_back(this);
}

WorldDrawable::~WorldDrawable() {
  // The last one takes this one's place, so leaving costs the same however many there are.
  auto& list = LiveList();
  WorldDrawable* last = list.back();
  list[liveIndex_] = last;
  last->liveIndex_ = liveIndex_;
  list.pop_back();
}

const std::vector<WorldDrawable*>& WorldDrawable::Live() { return LiveList(); }

}  // namespace engine
