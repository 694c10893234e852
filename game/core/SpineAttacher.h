// Holds one skeletal animation for whoever set it up; nothing more.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class SpineAttacher : public engine::Component {
 public:
  void Initialize(engine::SkeletonAnimation* spine);

  engine::Ref<engine::SkeletonAnimation> m_spine;
};

}  // namespace game
