/*
 * Keeps a reference to the animation given last, replacing any earlier one.
 */
#include "game/core/SpineAttacher.h"

#include "engine/anim/SkeletonAnimation.h"

namespace game {

void SpineAttacher::Initialize(engine::SkeletonAnimation* spine) { m_spine = spine; }

}  // namespace game
