// A sprite given at once or by a source asked on the first Get(), so a start need not look it up early.
#pragma once
#include <functional>
#include <utility>

#include "engine/resources/Sprite.h"

namespace engine {

class LazySprite {
 public:
  void Set(SpritePtr sprite) {
    sprite_ = std::move(sprite);
    source_ = nullptr;
  }
  void SetSource(std::function<SpritePtr()> source) {
    sprite_ = nullptr;
    source_ = std::move(source);
  }
  SpritePtr Get() {
    if (source_) sprite_ = std::exchange(source_, nullptr)();
    return sprite_;
  }

 private:
  SpritePtr sprite_;
  std::function<SpritePtr()> source_;
};

}  // namespace engine
