#include "engine/ui/PanelPicture.h"

#include <algorithm>
#include <utility>

#include "engine/ui/LazySprite.h"

namespace engine {

namespace {

// Below this side a panel is a line or a mark, where round corners would eat it.
constexpr float kSmallestCard = 48.0f;
constexpr float kScreenWidth = 1080.0f;
// A card may be a touch see-through (a bubble over the shop); a dim lets what lies below show.
constexpr float kCardOpacity = 0.9f;

LazySprite& Current() {
  static LazySprite picture;
  return picture;
}

}  // namespace

void PanelPicture::Set(SpritePtr sprite) { Current().Set(std::move(sprite)); }
void PanelPicture::SetSource(std::function<SpritePtr()> source) { Current().SetSource(std::move(source)); }
SpritePtr PanelPicture::Get() { return Current().Get(); }

bool PanelPicture::Suits(const Color& color, Vector2 size) {
  return color.a >= kCardOpacity && std::min(size.x, size.y) >= kSmallestCard && size.x < kScreenWidth;
}

}  // namespace engine
