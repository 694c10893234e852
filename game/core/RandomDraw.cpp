#include "game/core/RandomDraw.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/Random.h"

namespace game {

std::vector<int> RandomDraw::Distinct(int available, int wanted) {
  if (available <= 0 || wanted <= 0) return {};
  std::vector<int> pool(static_cast<size_t>(available));
  std::iota(pool.begin(), pool.end(), 0);
  const int take = std::min(available, wanted);
  // A partial shuffle: each step picks one of the rows not drawn yet.
  for (int i = 0; i < take; ++i) {
    const int j = engine::Random::Range(i, available);
    std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(j)]);
  }
  pool.resize(static_cast<size_t>(take));
  return pool;
}

}  // namespace game
