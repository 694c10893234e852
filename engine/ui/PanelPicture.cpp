#include "engine/ui/PanelPicture.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Below this side a panel is a line or a mark, where round corners would eat it.
constexpr float kSmallestCard = 48.0f;
constexpr float kScreenWidth = 1080.0f;

struct Picture {
  SpritePtr sprite;
  std::function<SpritePtr()> source;
};
Picture& Current() {
  static Picture picture;
  return picture;
}

}  // namespace

void PanelPicture::Set(SpritePtr sprite) { Current() = {std::move(sprite), nullptr}; }
void PanelPicture::SetSource(std::function<SpritePtr()> source) { Current() = {nullptr, std::move(source)}; }
SpritePtr PanelPicture::Get() {
  Picture& p = Current();
  if (p.source) p.sprite = std::exchange(p.source, nullptr)();
  return p.sprite;
}

bool PanelPicture::Suits(const Color& color, Vector2 size) {
  return color.a >= 0.99f && std::min(size.x, size.y) >= kSmallestCard && size.x < kScreenWidth;
}

}  // namespace engine
