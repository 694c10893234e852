// The easing curves tweens run on, with the usual Penner formulas.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

class Easing {
 public:
  // Maps the linear progress t (0..1) through the curve; 0 gives exactly 0 and 1 exactly 1.
  // Back and elastic curves leave 0..1 in between.
  static float Evaluate(Ease ease, float t);
  // Overshoot of the back curves, as the tween library the game was written for uses.
  static constexpr float kBackOvershoot = 1.70158f;
};

}  // namespace engine
