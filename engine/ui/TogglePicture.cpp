/*
 * Keeps one box picture and one tick picture for the whole program, in static slots made on first
 * use, so they can be set whatever order other files' static objects are built in.
 */
#include "engine/ui/TogglePicture.h"

#include <utility>

#include "engine/ui/LazySprite.h"

namespace engine {

namespace {
LazySprite& BoxSlot() {
  static LazySprite picture;
  return picture;
}
LazySprite& TickSlot() {
  static LazySprite picture;
  return picture;
}
}  // namespace

void TogglePicture::Set(SpritePtr box, SpritePtr tick) {
  BoxSlot().Set(std::move(box));
  TickSlot().Set(std::move(tick));
}

void TogglePicture::SetSources(std::function<SpritePtr()> box, std::function<SpritePtr()> tick) {
  BoxSlot().SetSource(std::move(box));
  TickSlot().SetSource(std::move(tick));
}

SpritePtr TogglePicture::Box() { return BoxSlot().Get(); }
SpritePtr TogglePicture::Tick() { return TickSlot().Get(); }

}  // namespace engine
