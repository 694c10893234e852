// Draws a sprite in the world at its object's position, size set by the sprite's pixels per unit.
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/WorldDrawable.h"
#include "engine/resources/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Cloneable<SpriteRenderer, WorldDrawable> {
 public:
  SpritePtr sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  // Off: a placeholder picture shows no label, where a text beside it already names it.
  bool showLabel = true;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // The size in the object's space when sliced or tiled; a simple sprite takes its native size.
  Vector2 size{1.0f, 1.0f};

  // The drawn size in the object's space, before the object's scale.
  Vector2 localSize() const;
  // The drawn size in the world (scale applied; rotation not).
  Vector2 worldSize() const;
  // The world-space box around the drawn sprite, rotation included; centred on the object.
  Rect bounds() const;
  void Draw(Painter& painter, const Camera& camera) override;
};

}  // namespace engine
