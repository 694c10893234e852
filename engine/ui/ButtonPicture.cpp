#include "engine/ui/ButtonPicture.h"

#include <utility>

namespace engine {

namespace {
struct Picture {
  SpritePtr sprite;
  std::function<SpritePtr()> source;
};
Picture& Slot() {
  static Picture picture;
  return picture;
}
}  // namespace

void ButtonPicture::Set(SpritePtr sprite) { Slot() = {std::move(sprite), nullptr}; }
void ButtonPicture::SetSource(std::function<SpritePtr()> source) { Slot() = {nullptr, std::move(source)}; }
SpritePtr ButtonPicture::Get() {
  Picture& p = Slot();
  if (p.source) p.sprite = std::exchange(p.source, nullptr)();
  return p.sprite;
}

}  // namespace engine
