// Places pictures on pages of a fixed width in shelves, tallest first, with a gap between them so a
// filtered draw never reads its neighbour.
#pragma once
#include <vector>

namespace art {

class PagePacker {
 public:
  struct Placed {
    int page = 0;
    int x = 0;
    int y = 0;
  };
  PagePacker(int pageWidth, int pageHeight, int gap) : width_(pageWidth), height_(pageHeight), gap_(gap) {}
  // One place for each size, in the order given; a picture larger than a page gets a page of its own size.
  std::vector<Placed> Pack(const std::vector<std::pair<int, int>>& sizes);
  // Each page's width and used height, after Pack.
  const std::vector<std::pair<int, int>>& pages() const { return pages_; }

 private:
  int width_;
  int height_;
  int gap_;
  std::vector<std::pair<int, int>> pages_;
};

}  // namespace art
