#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Singleton.h"

using engine::Engine;
using engine::GameObject;

namespace {

class CounterManager : public game::Singleton<CounterManager> {
 public:
  static constexpr const char* kTypeName = "CounterManager";
  static inline int awakes = 0;
  void Awake() override { ++awakes; }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CounterManager::awakes = 0;
    engine::Log::ClearRecent();
  }
  void Step() { engine_.Frame(1.0f / 60.0f); }
  Engine engine_;
};

TEST_F(SingletonTest, MadeOnDemandOnAnObjectNamedAfterTheTypeAndReadyAtOnce) {
  CounterManager* first = CounterManager::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "CounterManager");
  EXPECT_EQ(CounterManager::awakes, 1);
  EXPECT_EQ(CounterManager::instance(), first);
  EXPECT_EQ(CounterManager::awakes, 1);
}

TEST_F(SingletonTest, UsesAnObjectThatAlreadyCarriesTheName) {
  GameObject* named = GameObject::Create("CounterManager");
  EXPECT_EQ(CounterManager::instance()->gameObject(), named);
}

TEST_F(SingletonTest, SeveralInstancesGiveTheFirstActiveOneAndAnErrorLine) {
  GameObject* off = GameObject::Create("Off");
  off->AddComponent<CounterManager>();
  off->SetActive(false);
  CounterManager* a = GameObject::Create("A")->AddComponent<CounterManager>();
  GameObject::Create("B")->AddComponent<CounterManager>();
  EXPECT_EQ(CounterManager::instance(), a);
  EXPECT_TRUE(engine::Log::Contains("There is more than one CounterManager in the scene."));
}

TEST_F(SingletonTest, ADestroyedInstanceCountsAsMissing) {
  CounterManager* first = CounterManager::instance();
  GameObject::Destroy(first->gameObject());
  Step();
  CounterManager* second = CounterManager::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->IsAlive());
  EXPECT_EQ(CounterManager::awakes, 2);
}

}  // namespace
