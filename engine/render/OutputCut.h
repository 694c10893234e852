// An unbatched copy of a picture cut first to the renderer's output, so the software renderer never
// scales the parts of it that do not show.
#pragma once
#include <SDL.h>

namespace engine {

class OutputCut {
 public:
  // A copy of source over dst (logical points), mirrored by flip, of only the share of it on the output.
  static void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dst,
                   SDL_RendererFlip flip);
};

}  // namespace engine
