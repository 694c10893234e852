#include "engine/ui/ButtonPicture.h"

#include <utility>

namespace engine {

namespace {
SpritePtr& Slot() {
  static SpritePtr picture;
  return picture;
}
}  // namespace

void ButtonPicture::Set(SpritePtr sprite) { Slot() = std::move(sprite); }
SpritePtr ButtonPicture::Get() { return Slot(); }

}  // namespace engine
