/*
 * Simulates particles and draws them as sprites or circles. Update hands the frame's time to
 * Advance, which ages and moves the living ones, then emits new ones through FireBursts, Emit and
 * Spawn. Three flags steer it: emitting_ lets new particles come, playing_ outlasts it until the
 * remaining ones have died, and paused_ stops Advance altogether. Play, Stop, Pause and Clear can
 * reach child systems through ForTree.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/world/Camera.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kGravity = 9.81f;
}  // namespace

// Copies the settings and leaves out the particles, flags and clock, so a clone does not take over
// the running state. A new setting must be added here to be cloned.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Cloneable<ParticleSystem, WorldDrawable>(o),
      main(o.main),
      emission(o.emission),
      shape(o.shape),
      fadeOut(o.fadeOut),
      shrink(o.shrink),
      sprite(o.sprite) {}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& fn) {
  if (!withChildren || !gameObject()) {
    fn(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

float ParticleSystem::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_); }

void ParticleSystem::OnEnable() {
  WorldDrawable::OnEnable();
  // Like the original engine, a system plays on awake each time its object comes on.
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) {
    // Resuming keeps the clock and the particles. A stopped system whose particles still live
    // falls through and restarts beside them.
    if (ps.paused_) {
      ps.paused_ = false;
      ps.playing_ = true;
      return;
    }
    if (ps.playing_ && ps.emitting_) return;
    ps.playing_ = true;
    ps.emitting_ = true;
    ps.time_ = 0.0f;
    ps.delayLeft_ = std::max(0.0f, ps.main.startDelay);
    ps.rateCarry_ = 0.0f;
    ps.firstStep_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& ps) {
    // Unless cleared, living particles age on and Advance drops playing_ after the last one;
    // paused_ is reset because it would freeze them.
    ps.emitting_ = false;
    ps.paused_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) ps.particles_.clear();
    if (ps.particles_.empty()) ps.playing_ = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) {
    // An idle system is not marked, or the next Play would merely resume it and leave emitting_
    // off.
    if (ps.playing_ || !ps.particles_.empty()) ps.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
  ForTree(withChildren, [t, restart](ParticleSystem& ps) {
    if (restart) {
      ps.particles_.clear();
      ps.playing_ = false;
      ps.paused_ = false;
      ps.Play(false);
    } else if (!ps.playing_) {
      ps.Play(false);
    }
    ps.paused_ = false;
    // Small steps, so motion and rate emission come out as they would frame by frame.
    float left = std::max(0.0f, t);
    while (left > 0.0f) {
      const float step = std::min(left, 0.02f);
      // Advance multiplies by simulationSpeed, so dividing first makes t simulated seconds: at
      // speed 2 a step of 0.02 is passed as 0.01 and counts as 0.02.
      ps.Advance(step / std::max(ps.main.simulationSpeed, 1e-6f));
      left -= step;
    }
    ps.paused_ = true;
  });
}

void ParticleSystem::Spawn() {
  if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
  Particle p;
  const float spread = (shape.enabled ? shape.angle : 0.0f) * kDegToRad;
  const float dirAngle = (Random01() * 2.0f - 1.0f) * spread;
  const Vector3 dir(std::sin(dirAngle), std::cos(dirAngle), 0.0f);
  // The square root spreads points evenly over the disc: a random 0.25 lands at half the radius,
  // which encloses a quarter of the area.
  const float r = shape.enabled ? shape.radius * std::sqrt(Random01()) : 0.0f;
  const float at = Random01() * 2.0f * 3.14159265f;
  Vector3 local(std::cos(at) * r, std::sin(at) * r, 0.0f);
  p.velocity = dir * main.startSpeed;
  if (main.simulationSpace == SimulationSpace::World && gameObject()) {
    p.position = transform()->TransformPoint(local);
  } else {
    p.position = local;
  }
  p.lifetime = std::max(0.01f, main.startLifetime);
  p.remaining = p.lifetime;
  p.size = main.startSize;
  p.color = main.startColor;
  particles_.push_back(p);
}

// Fires what falls after from, up to and including to, so a burst on the border between two steps
// fires once. The first step of a cycle includes from as well, for bursts at time 0. The floor on
// the interval keeps repeats moving forward, and a cycle count of 0 or less repeats up to 1 << 20
// times.
void ParticleSystem::FireBursts(float from, float to) {
  for (const auto& b : emission.bursts) {
    const int cycles = b.cycles <= 0 ? 1 << 20 : b.cycles;
    const float interval = std::max(b.repeatInterval, 1e-4f);
    for (int c = 0; c < cycles; ++c) {
      const float at = b.time + c * interval;
      if (at > to) break;
      const bool due = firstStep_ ? (at >= from) : (at > from);
      if (due) Emit(b.count);
    }
  }
}

void ParticleSystem::Advance(float dt) {
  if (paused_) return;
  const float step = std::max(0.0f, dt) * main.simulationSpeed;

  // Age and move what is alive.
  for (auto& p : particles_) {
    // Ageing comes before emission, so particles born in this step begin with their full lifetime.
    p.remaining -= step;
    p.velocity.y -= main.gravityModifier * kGravity * step;
    p.position += p.velocity * step;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.remaining <= 0.0f; }),
                   particles_.end());

  if (emitting_ && playing_) {
    float left = step;
    if (delayLeft_ > 0.0f) {
      delayLeft_ -= left;
      // What the step has beyond the delay goes to emission: a delay of 0.01 and a step of 0.03
      // leave 0.02.
      left = delayLeft_ < 0.0f ? -delayLeft_ : 0.0f;
      if (delayLeft_ < 0.0f) delayLeft_ = 0.0f;
    }
    // firstStep_ lets bursts at time 0 fire even when the delay ends exactly with the step.
    if (delayLeft_ <= 0.0f && (left > 0.0f || firstStep_)) {
      // Emission runs cycle by cycle; a looping system starts the next cycle with its bursts again.
      const float duration = std::max(main.duration, 1e-3f);
      // A step may cross the cycle's end: at 0.9 of a 1 s loop with 0.3 left, it emits for 0.1,
      // wraps and emits for 0.2.
      while (emitting_) {
        const float from = time_;
        const float to = std::min(duration, time_ + left);
        if (emission.enabled) {
          FireBursts(from, to);
          rateCarry_ += emission.rateOverTime * (to - from);
          // The fraction carries over: 30 a second for 0.05 s is 1.5, so one particle now and 0.5
          // kept. Without the carry, low rates would never emit.
          const int n = static_cast<int>(std::floor(rateCarry_));
          rateCarry_ -= static_cast<float>(n);
          Emit(n);
        }
        firstStep_ = false;
        left -= (to - from);
        time_ = to;
        if (time_ < duration) break;
        if (!main.loop) {
          emitting_ = false;
          break;
        }
        time_ = 0.0f;
        firstStep_ = true;
        if (left <= 0.0f) break;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
  if (!playing_ && particles_.empty()) return;
  Advance(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Draw(Painter& painter, const Camera& camera) {
  if (particles_.empty()) return;
  const Transform* t = transform();
  const bool local = main.simulationSpace == SimulationSpace::Local;
  const Vector3 scale = local ? t->lossyScale() : Vector3::one();
  // A particle is drawn as wide as it is high, so the larger axis scale sets its size.
  const float ppu = camera.pixelsPerUnit() * std::max(std::fabs(scale.x), std::fabs(scale.y));
  for (const auto& p : particles_) {
    const float life = p.lifetime > 0.0f ? std::clamp(p.remaining / p.lifetime, 0.0f, 1.0f) : 0.0f;
    Color c = p.color;
    if (fadeOut) c.a *= life;
    if (c.a <= 0.0f) continue;
    const float radius = 0.5f * p.size * (shrink ? life : 1.0f) * ppu;
    if (radius < 0.25f) continue;
    // World-space positions were mapped at birth in Spawn, so a moving emitter leaves them behind.
    const Vector3 world = local ? t->TransformPoint(p.position) : p.position;
    const Vector2 at = camera.WorldToScreenPoint(world).xy();
    if (sprite) {
      painter.DrawSprite(*sprite, Rect(at.x - radius, at.y - radius, 2.0f * radius, 2.0f * radius), c);
    } else {
      painter.FillCircle(at, radius, c);
    }
  }
}

}  // namespace engine
