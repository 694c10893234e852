/*
 * Paints each slot's attachment as one tinted, rotated sprite rectangle, in slot order, so later
 * slots cover earlier ones. Position, size and colour are worked out afresh on each draw, while
 * the picture itself is looked up once and then kept in this painter's cache.
 */
#include "engine/anim/SkeletonPainter.h"

#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/render/Painter.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/SpriteManifest.h"

namespace engine {

SpritePtr SkeletonPainter::SpriteFor(const Attachment& attachment) {
  // The line breaks keep neighbouring fields apart, so "ab" with "c" and "a" with "bc" give
  // different keys.
  const std::string key = attachment.atlas + '\n' + attachment.sprite + '\n' + attachment.name + '\n' +
                          attachment.label + (attachment.circle ? "\no" : "\n#");
  auto it = sprites_.find(key);
  if (it != sprites_.end()) return it->second;
  SpritePtr found;
  if (!attachment.atlas.empty()) {
    if (const SpriteAtlas* atlas = Resources::Manifest().GetAtlas(attachment.atlas)) {
      found = atlas->GetSprite(attachment.sprite.empty() ? attachment.name : attachment.sprite);
    }
  }
  // Reached when no atlas is named, the atlas is not found, or it has no such sprite.
  if (!found) {
    auto s = std::make_shared<Sprite>();
    s->name = attachment.sprite.empty() ? attachment.name : attachment.sprite;
    s->atlas = attachment.atlas;
    s->color = Color::white();  // the attachment's colour comes in as the tint
    s->label = attachment.label;
    s->shape = attachment.circle ? Sprite::Shape::Circle : Sprite::Shape::RoundedBox;
    s->cornerRadius = 6.0f;
    found = s;
  }
  // Placeholders are cached too, so the atlas is not asked again for this key.
  sprites_[key] = found;
  return found;
}

void SkeletonPainter::Draw(Painter& painter, const Skeleton& skeleton, const Placement& placement) {
  const Color base = placement.tint * skeleton.color;
  for (const auto& slot : skeleton.slots()) {
    const Attachment* att = slot->attachment();
    if (!att || att->width <= 0.0f || att->height <= 0.0f) continue;
    const Color tint = base * slot->color * att->color;
    if (tint.a <= 0.0f) continue;
    const Bone& bone = *slot->bone();
    const Vector2 centre = placement.toScreen(bone.LocalToWorld({att->x, att->y}));
    const float w = att->width * bone.worldScaleX() * std::fabs(placement.pixelsPerUnit.x);
    const float h = att->height * bone.worldScaleY() * std::fabs(placement.pixelsPerUnit.y);
    // A side of 0.01 units at 40 pixels per unit, on a bone of scale 1, comes to 0.4 pixels and is
    // skipped.
    if (w < 0.5f || h < 0.5f) continue;
    // A flipped bone turns its picture the other way round.
    const bool mirrored = (bone.a() * bone.d() - bone.b() * bone.c()) * placement.pixelsPerUnit.x *
                              placement.pixelsPerUnit.y < 0.0f;
    float rotation = bone.worldRotationX() + att->rotation;
    // Size has lost its sign by now, so a flip shows only in the angle. If a bone flipped along x
    // reports 180 degrees, an attachment at 10 gives 190, and this brings it back to 10. Flips of
    // both bone and object cancel out in the product's sign.
    if (mirrored) rotation -= 180.0f;
    // Brings 450 to 90 and -450 to -90.
    if (std::fabs(rotation) > 360.0f) rotation = std::fmod(rotation, 360.0f);
    painter.DrawSprite(*SpriteFor(*att), Rect(centre.x - w * 0.5f, centre.y - h * 0.5f, w, h), tint,
                       rotation + placement.rotation);
  }
}

}  // namespace engine
