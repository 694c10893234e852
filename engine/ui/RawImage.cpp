#include "engine/ui/RawImage.h"

#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Textures are not loaded yet: the rectangle shows in its colour so layouts stay visible.
void RawImage::OnDraw(Painter& painter) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  painter.FillRect(rt->worldRect(), drawColor());
}

}  // namespace engine
