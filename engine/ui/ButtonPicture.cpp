/*
 * Passes each call to one LazySprite shared by the whole program.
 */
#include "engine/ui/ButtonPicture.h"

#include <utility>

#include "engine/ui/LazySprite.h"

namespace engine {

namespace {
LazySprite& Slot() {
  // Built on first use, so it exists whichever call comes first.
  static LazySprite picture;
  return picture;
}
}  // namespace

void ButtonPicture::Set(SpritePtr sprite) { Slot().Set(std::move(sprite)); }
void ButtonPicture::SetSource(std::function<SpritePtr()> source) { Slot().SetSource(std::move(source)); }
SpritePtr ButtonPicture::Get() { return Slot().Get(); }

}  // namespace engine
