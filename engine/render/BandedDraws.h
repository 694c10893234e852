// The draws of a picture that crosses bands of its sprite page: each cut to the rows a band holds and
// sent on from that band's texture, so the pieces meet as the picture drawn in one piece would.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

struct SDL_Texture;

namespace engine {

struct PageTexture;

class BandedDraws {
 public:
  // A picture's rows on one band: that band's texture, and the rows in its own texture coordinates
  // (0 its top row, 1 below its last; a part cut from a larger one may reach past them).
  struct Slice {
    SDL_Texture* texture = nullptr;
    float v0 = 0.0f;
    float v1 = 1.0f;
  };

  // The band holding rows v0 to v1 of the page (0 its top, 1 its bottom) whole; none when they cross.
  static std::optional<Slice> Within(const PageTexture& page, float v0, float v1);
  // A picture of rows v0 to v1 of the page over box (y-up points), mirrored upside down when flipY: the
  // piece of box each band holds, with the band's slice of those rows.
  static void Box(const PageTexture& page, float v0, float v1, const Rect& box, bool flipY,
                  const std::function<void(const Rect& piece, const Slice& slice)>& draw);
  // A fan over rows v0 to v1 of the page (uvs over that part, origin lower left): the polygon cut to
  // each band's rows, its points and uvs, with the slice that puts the part's rows on the band.
  static void Fan(const PageTexture& page, float v0, float v1, const std::vector<Vector2>& pts,
                  const std::vector<Vector2>& uvs,
                  const std::function<void(const std::vector<Vector2>& pts, const std::vector<Vector2>& uvs,
                                           const Slice& slice)>& draw);
};

}  // namespace engine
