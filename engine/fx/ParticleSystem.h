// A simple particle effect: emits over time and in bursts, moves and ages the particles, and draws
// them through the main camera: each its sprite, tinted by its colour, or a small circle without one.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class ParticleSystem : public Cloneable<ParticleSystem, WorldDrawable> {
 public:
  enum class SimulationSpace { Local, World };
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;  // world units across
    Color startColor = Color::white();
    int maxParticles = 1000;
    bool playOnAwake = true;
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    SimulationSpace simulationSpace = SimulationSpace::Local;
  };
  struct Burst {
    float time = 0.0f;
    int count = 30;
    int cycles = 1;              // 0 repeats for as long as the system emits
    float repeatInterval = 0.01f;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<Burst> bursts;
  };
  // Where particles start and which way they fly: up (+y) within angle degrees of it, from a circle.
  struct ShapeModule {
    bool enabled = true;
    float angle = 25.0f;
    float radius = 1.0f;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  // Particles fade out over their life.
  bool fadeOut = true;
  // Particles shrink to nothing over their life.
  bool shrink = false;
  // The picture each particle is drawn as, at its size; none: a plain circle.
  SpritePtr sprite;

  ParticleSystem() = default;
  // A copy keeps the settings and starts with no particles.
  ParticleSystem(const ParticleSystem& o);

  // withChildren also drives the particle systems below this object.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits count particles now, whether playing or not (never past maxParticles).
  void Emit(int count);
  // Runs the system forward by t seconds at once (from the start when restart), then pauses it.
  void Simulate(float t, bool withChildren = true, bool restart = true);

  // Playing until it stops emitting and its last particle is gone.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle of emission.
  float time() const { return time_; }

  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float lifetime = 1.0f;
    float remaining = 1.0f;
    float size = 1.0f;
    Color color;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void Update() override;
  void Draw(Painter& painter, const Camera& camera) override;

  // One simulation step of dt seconds (before simulation speed); Update calls it.
  void Advance(float dt);

 private:
  template <class F>
  void ForTree(bool withChildren, F&& fn);
  void Spawn();
  void FireBursts(float from, float to);
  float Random01();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float rateCarry_ = 0.0f;
  bool firstStep_ = true;  // bursts at time 0 are still due
  std::mt19937 random_{0x5eed};
};

}  // namespace engine
