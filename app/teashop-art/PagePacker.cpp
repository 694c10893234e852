/*
 * Fills a shelf from left to right, then opens the next one below it or on a new page. As heights
 * only fall, the first picture of a shelf sets its height.
 */
#include "app/teashop-art/PagePacker.h"

#include <algorithm>
#include <numeric>

namespace art {

std::vector<PagePacker::Placed> PagePacker::Pack(const std::vector<std::pair<int, int>>& sizes) {
  std::vector<Placed> placed(sizes.size());
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
  pages_.clear();
  int x = 0, y = 0, shelf = 0;
  for (size_t i : order) {
    const auto [w, h] = sizes[i];
    if (pages_.empty()) pages_.push_back({0, 0});
    if (x > 0 && x + w > width_) {  // next shelf
      x = 0;
      y += shelf + gap_;
      shelf = 0;
    }
    if (y > 0 && y + h > height_) {  // next page
      pages_.push_back({0, 0});
      x = y = shelf = 0;
    }
    // Half the gap goes before a picture: with gap 4, two of 100 by 80 land at x 2 and 106, on a
    // page 208 by 84.
    placed[i] = {static_cast<int>(pages_.size()) - 1, x + gap_ / 2, y + gap_ / 2};
    auto& page = pages_.back();
    page.first = std::max(page.first, x + w + gap_);
    page.second = std::max(page.second, y + h + gap_);
    x += w + gap_;
    shelf = std::max(shelf, h);
  }
  return placed;
}

}  // namespace art
