#include "game/widgets/GuideHandPicture.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Pictures.h"

namespace game {

namespace {

// The hand's side on the screen, and where its fingertip stands in the picture (from its lower left).
constexpr float kSide = 110.0f;
constexpr engine::Vector2 kFingertip{0.42f, 0.94f};

}  // namespace

bool GuideHandPicture::Dress(engine::Image* hand, engine::Image* disc) {
  engine::SpritePtr picture = hand ? Pictures::Find("UI", "guide_hand") : nullptr;
  if (!picture) return false;
  hand->sprite = std::move(picture);
  hand->color = engine::Color::white();
  hand->type = engine::Image::Type::Simple;
  if (engine::RectTransform* rect = engine::RectTransform::Of(hand->transform())) {
    rect->setSizeDelta({kSide, kSide});
    rect->setPivot(kFingertip);
  }
  if (disc) disc->gameObject()->SetActive(false);
  return true;
}

}  // namespace game
