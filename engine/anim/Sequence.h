// A tween made of tweens, intervals and callbacks laid out on one time line, run as one.
#pragma once
#include <functional>

#include "engine/anim/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<TweenState> state) : Tween(std::move(state)) {}

  // Places the tween after everything already in the sequence.
  Sequence& Append(const Tween& tween);
  // Places the tween at the start of the last one placed.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything already placed later by the interval.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);
  Sequence& PrependCallback(std::function<void()> fn);

 private:
  // A tween can join one sequence, before it has started.
  bool Adopt(const Tween& tween);
  void Place(const Tween& tween, double at);
};

}  // namespace engine
