/*
 * Exercises game::Singleton through a small manager type: making it on demand, adopting an object
 * that has the type's name, choosing among several instances and replacing a destroyed one. Each
 * test arranges objects in the scene of a live Engine, calls instance() and compares the component
 * or its object's name. The Awake count is static and outlives a test, so the fixture zeroes it;
 * the table-driven lookup test doesn't read it and makes a new Engine for each case.
 */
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
  // The same text as the object names in the first two tests, so the three change together.
  static constexpr const char* kTypeName = "CounterManager";
  // Counts over all instances, subclass ones included, so a second instance shows up even when the
  // first is gone.
  static inline int awakes = 0;
  void Awake() override { ++awakes; }
};

// A manager's subclass still answers for its type.
class FancyCounterManager : public CounterManager {};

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
  // Awake has run by the time instance() returns, with no frame in between; the count staying at 1
  // below shows that the second call made nothing.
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
  // This one was made first, so it would win if inactive objects were not passed over.
  off->SetActive(false);
  CounterManager* a = GameObject::Create("A")->AddComponent<CounterManager>();
  GameObject::Create("B")->AddComponent<CounterManager>();
  EXPECT_EQ(CounterManager::instance(), a);
  EXPECT_TRUE(engine::Log::Contains("There is more than one CounterManager in the scene."));
}

// The instances are looked up without a walk of the scene, yet the answer is still the first active one in
// the walk, whatever order they were made in.
TEST(SingletonLookupTest, TheFirstActiveInTheWalkWinsWhateverTheOrderTheyWereMadeIn) {
  struct Case {
    const char* what;
    void (*arrange)();
    const char* expected;  // the name of the winner's object
  };
  const Case cases[] = {
      {"a later root moved to the front",
       [] {
         GameObject::Create("First")->AddComponent<CounterManager>();
         GameObject* second = GameObject::Create("Second");
         second->AddComponent<CounterManager>();
         // Makes the walk order differ from the order of creation.
         second->transform()->SetSiblingIndex(0);
       },
       "Second"},
      {"a child made after a later root",
       [] {
         GameObject* parent = GameObject::Create("Parent");
         GameObject::Create("Later")->AddComponent<CounterManager>();
         // The walk goes into Parent's children before it reaches the root Later, though Child is
         // made last.
         GameObject::Create("Child", parent->transform())->AddComponent<CounterManager>();
       },
       "Child"},
      {"the earlier one under an inactive parent",
       [] {
         GameObject* off = GameObject::Create("Off");
         GameObject::Create("Hidden", off->transform())->AddComponent<CounterManager>();
         // Hidden is not switched off itself; it is out because its parent is.
         off->SetActive(false);
         GameObject::Create("Shown")->AddComponent<CounterManager>();
       },
       "Shown"},
      {"the earlier one about to be destroyed",
       [] {
         CounterManager* going = GameObject::Create("Going")->AddComponent<CounterManager>();
         GameObject::Create("Staying")->AddComponent<CounterManager>();
         // Destroys the component alone and runs no frame, so an instance still waiting to go must
         // already be skipped.
         GameObject::Destroy(going);
       },
       "Staying"},
      {"a subclass first",
       [] {
         GameObject::Create("Fancy")->AddComponent<FancyCounterManager>();
         GameObject::Create("Plain")->AddComponent<CounterManager>();
       },
       "Fancy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;  // each case on a scene of its own
    c.arrange();
    CounterManager* found = CounterManager::instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject()->name(), c.expected);
  }
}

TEST_F(SingletonTest, ADestroyedInstanceCountsAsMissing) {
  CounterManager* first = CounterManager::instance();
  GameObject::Destroy(first->gameObject());
  Step();
  CounterManager* second = CounterManager::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->IsAlive());
  // One Awake for each instance: the second lookup made a new one.
  EXPECT_EQ(CounterManager::awakes, 2);
}

}  // namespace
