/*
 * Steps particle systems at 60 frames a second and checks how many particles live and which state
 * the system reports. Most tests build their system through one helper that fills in the settings
 * while the object is inactive, then activates it. Long lifetimes keep particles from dying, so
 * the living count equals the number emitted, except where a test wants them to die.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.Frame(1.0f / 60.0f);
  }
  // A system configured before it plays, as a prefab would be.
  ParticleSystem* Make(float rate, int burst, float duration = 1.0f, bool loop = false, float lifetime = 10.0f) {
    GameObject* go = GameObject::Create("Fx");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.duration = duration;
    ps->main.loop = loop;
    ps->main.startLifetime = lifetime;
    ps->emission.rateOverTime = rate;
    if (burst > 0) ps->emission.bursts.push_back({0.0f, burst});
    // Activation starts the system playing, so the settings above have to be in place first.
    go->SetActive(true);
    return ps;
  }
  Engine engine_;
};

TEST_F(ParticleSystemTest, BurstEmitsItsCountOnce) {
  ParticleSystem* ps = Make(0.0f, 30);
  EXPECT_TRUE(ps->isPlaying());
  Step();
  EXPECT_EQ(ps->particleCount(), 30);
  Step(30);
  EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(ParticleSystemTest, CountNeverPassesMaxParticles) {
  ParticleSystem* ps = Make(1000.0f, 80);
  // Set before the first frame, so the burst of 80 is itself cut to 50.
  ps->main.maxParticles = 50;
  Step(60);
  EXPECT_EQ(ps->particleCount(), 50);
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 50);
}

TEST_F(ParticleSystemTest, RateEmitsOverTime) {
  ParticleSystem* ps = Make(30.0f, 0, 5.0f);
  Step(60);
  EXPECT_NEAR(ps->particleCount(), 30, 1);
}

TEST_F(ParticleSystemTest, LoopingSystemBurstsEveryCycle) {
  ParticleSystem* ps = Make(0.0f, 10, 0.5f, true);
  Step(61);  // bursts at 0, 0.5 and 1.0 s
  EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(ParticleSystemTest, OneShotStopsWhenItsLastParticleDies) {
  ParticleSystem* ps = Make(0.0f, 5, 0.25f, false, 0.5f);
  // 20 frames are about 0.33 s: past the 0.25 s of emission, but short of the 0.5 s the particles
  // live. The 30 more below reach about 0.83 s, when all are dead.
  Step(20);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  Step(30);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopPauseClearAndSimulate) {
  ParticleSystem* ps = Make(60.0f, 0, 10.0f, true);
  Step(30);
  ps->Stop();
  const int left = ps->particleCount();
  EXPECT_GT(left, 0);
  Step(10);
  EXPECT_EQ(ps->particleCount(), left);  // no more emission, the living stay
  ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->isStopped());

  // Starts from a cleared system: 0.5 s at 60 a second gives about 30 particles, and the system is
  // left paused.
  ps->Simulate(0.5f);
  EXPECT_TRUE(ps->isPaused());
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  Step(30);
  EXPECT_NEAR(ps->particleCount(), 30, 1);  // paused
  ps->Play();
  Step(30);
  // The 30 simulated particles plus 30 from another half second of play.
  EXPECT_NEAR(ps->particleCount(), 60, 1);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeNothingHappensUntilPlay) {
  GameObject* go = GameObject::Create("Quiet");
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->emission.bursts.push_back({0.0f, 12});
  go->SetActive(true);
  Step(10);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
  ps->Play();
  Step();
  EXPECT_EQ(ps->particleCount(), 12);
}

}  // namespace
