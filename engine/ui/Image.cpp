#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  rt->SetSizeWithCurrentAnchors(0, sprite->size.x);
  rt->SetSizeWithCurrentAnchors(1, sprite->size.y);
}

Rect Image::drawRect() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->worldRect();
  // A turned image is its own rectangle turned about its centre: the bounds of its turned corners
  // would draw it larger, and turned a second time.
  if (transform()->rotationZ() != 0.0f) {
    const auto c = rt->GetWorldCorners();
    const float w = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
    const float h = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
    const Vector2 centre{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    r = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  }
  bool fits = type == Type::Simple || type == Type::Filled;
  if (!preserveAspect || !fits || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || r.width <= 0 ||
      r.height <= 0) {
    return r;
  }
  float aspect = sprite->size.x / sprite->size.y;
  Vector2 c = r.center();
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    return {c.x - w * 0.5f, r.y, w, r.height};
  }
  float h = r.width / aspect;
  return {r.x, c.y - h * 0.5f, r.width, h};
}

bool Image::HasActiveTextChild() const {
  const Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    const GameObject* child = t->GetChild(i)->gameObject();
    if (!child->activeInHierarchy()) continue;
    if (const Text* text = child->GetComponent<Text>(); text && text->enabled()) return true;
  }
  return false;
}

void Image::OnDraw(Painter& painter) {
  Rect r = drawRect();
  if (r.width <= 0 || r.height <= 0) return;
  Color c = drawColor();
  float rotation = transform()->rotationZ();
  SpriteDrawOptions options;
  options.showLabel = showLabel && !(sprite && !sprite->hasPicture() && HasActiveTextChild());

  if (type == Type::Filled) {
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
      if (sprite) {
        painter.DrawRadial(*sprite, r, c, f);
      } else {
        Sprite box;
        box.shape = Sprite::Shape::Box;
        box.color = Color::white();
        box.cornerRadius = 0.0f;
        box.size = r.size();
        painter.DrawRadial(box, r, c, f);
      }
      return;
    }
    // A straight fill shows the part of the whole picture from the origin side.
    Rect cut = r;
    if (fillMethod == FillMethod::Horizontal) {
      cut.width = r.width * f;
      if (fillOrigin == OriginRight) cut.x = r.xMax() - cut.width;
    } else {
      cut.height = r.height * f;
      if (fillOrigin == OriginTop) cut.y = r.yMax() - cut.height;
    }
    painter.PushClip(cut);
    if (sprite) {
      painter.DrawSprite(*sprite, r, c, rotation, options);
    } else {
      painter.FillRect(r, c);
    }
    painter.PopClip();
    return;
  }

  // A frame keeps its corners at their drawn size however far it is stretched; turned, it is drawn
  // whole, as the cells would not turn together.
  if (type == Type::Sliced && sprite && sprite->hasBorder() && sprite->hasPicture() && rotation == 0.0f) {
    painter.DrawSpriteSliced(*sprite, r, c);
    return;
  }
  if (sprite) {
    painter.DrawSprite(*sprite, r, c, rotation, options);
  } else {
    painter.FillRect(r, c);
  }
}

}  // namespace engine
