/*
 * Checks when and in what order the engine calls a component's callbacks as objects are created,
 * switched, moved and destroyed. Components append tagged entries to one shared list; a test sets
 * up its scene, clears the list to drop the set-up calls, steps whole frames and compares the list
 * exactly. Because the comparison is exact, a missing, extra or misplaced call fails it. Some
 * components act from inside Start or Update, which tests changes made while the engine is walking
 * the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Outlives each test, so SetUp empties it; otherwise calls left by one test would appear in the
// next.
std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag_ + ".Start"); }
  void Update() override { g_calls.push_back(tag_ + ".Update"); }
  void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

// Throws on every update, to show that one failing component does not stop the pass.
class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

class Counter : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.Frame(1.0f / 60.0f);
  }
  Engine engine_;
};

TEST_F(LifecycleTest, AwakeRunsInsideAddComponentOnActiveObject) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>("a");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* go = GameObject::Create("A");
  // Switched off before the component is added, so AddComponent must not wake it; Awake waits for
  // the activation below.
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  EXPECT_TRUE(g_calls.empty());
  go->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdate) {
  GameObject::Create("A")->AddComponent<Recorder>("a");
  // Drops the Awake and OnEnable that AddComponent has already recorded.
  g_calls.clear();
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.Update"}));
  g_calls.clear();
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update"}));
}

TEST_F(LifecycleTest, SetActiveCallsParentFirst) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", parent);
  parent->AddComponent<Recorder>("p");
  child->AddComponent<Recorder>("c");
  g_calls.clear();
  // Only the parent's own switch changes. The child's stays on, yet its component is still told,
  // after the parent's.
  parent->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
  g_calls.clear();
  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Recorder>("a");
  Ref<GameObject> ref = go;
  // Gets Start out of the way, so the list checked below holds only the update and the tear-down.
  Step();
  GameObject::Destroy(go);
  EXPECT_TRUE(ref);  // still there until the frame ends
  g_calls.clear();
  Step();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  // The frame in which it was destroyed still updates it; the tear-down comes at its end.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("A"), nullptr);
}

// Records its updates into the shared list, and can turn others on or off, or add a component, from
// its own Update.
class Actor : public Component {
 public:
  explicit Actor(std::string tag) : tag_(std::move(tag)) {}
  void Start() override { g_calls.push_back(tag_ + ".Start"); }
  void Update() override {
    g_calls.push_back(tag_ + ".Update");
    // Most actors have no action, and calling an empty std::function would throw.
    if (action) action();
  }
  void LateUpdate() override { g_calls.push_back(tag_ + ".LateUpdate"); }
  std::function<void()> action;

 private:
  std::string tag_;
};

// A component with no per-frame callbacks of its own.
class Quiet : public Component {
 public:
  void Start() override { g_calls.push_back("quiet.Start"); }
};

TEST_F(LifecycleTest, ADisabledComponentLeavesTheUpdateListAndComesBackInItsPlace) {
  GameObject* root = GameObject::Create("Root");
  Actor* a = root->AddComponent<Actor>("a");
  Actor* b = GameObject::Create("B", root)->AddComponent<Actor>("b");
  GameObject* holder = GameObject::Create("C", root);
  Actor* c = holder->AddComponent<Actor>("c");
  Step();
  g_calls.clear();

  b->setEnabled(false);
  holder->SetActive(false);
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));

  // Back on, each in its place in the walk, not in the order they came back.
  g_calls.clear();
  // The holder of c comes back before b does, so an engine that appended returning components
  // would update c ahead of b.
  holder->SetActive(true);
  b->setEnabled(true);
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                               "c.LateUpdate"}));

  // Turned off by one that updates before it: no update this frame.
  g_calls.clear();
  // The action runs inside a's update, before the walk reaches c, and c must lose both its Update
  // and its LateUpdate in this frame.
  a->action = [c] { c->setEnabled(false); };
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, TurnedOnDuringThePassByOneEarlierInTheWalkItUpdatesInTheSamePass) {
  GameObject* root = GameObject::Create("Root");
  Actor* a = root->AddComponent<Actor>("a");
  GameObject* later = GameObject::Create("Later", root);
  later->AddComponent<Actor>("b");
  // Lets b start now, so no b.Start turns up in the list when it is switched on again.
  Step();
  later->SetActive(false);
  Step();
  g_calls.clear();
  a->action = [later] { later->SetActive(true); };
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, AComponentAddedDuringAFrameStartsBeforeItsFirstUpdateOnTheNextFrame) {
  GameObject* root = GameObject::Create("Root");
  Actor* a = root->AddComponent<Actor>("a");
  Step();
  g_calls.clear();
  a->action = [root, a] {
    a->action = nullptr;
    GameObject::Create("New", root)->AddComponent<Actor>("n");
  };
  Step();
  // The frame it came in: no Start, no update, no late update.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
  g_calls.clear();
  Step();
  // Starts run ahead of all the updates, so n.Start comes even before a.Update, though a stands
  // earlier in the walk.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"n.Start", "a.Update", "n.Update", "a.LateUpdate", "n.LateUpdate"}));
}

TEST_F(LifecycleTest, AStartThatTurnsOnALaterComponentStartsItTooAndOneWithoutCallbacksStillStarts) {
  GameObject* root = GameObject::Create("Root");
  GameObject* later = GameObject::Create("Later", root);
  later->AddComponent<Actor>("b");
  later->AddComponent<Quiet>();
  // Switched off before any frame has run, so neither of its components has started when the
  // opener's Start runs.
  later->SetActive(false);
  class Opener : public Component {
   public:
    GameObject* target = nullptr;
    void Start() override {
      g_calls.push_back("opener.Start");
      // Runs while the starts are under way. Both components of the target must join them, so
      // b.Start and quiet.Start come before the first update; Quiet overrides no update callback,
      // which shows that starting does not depend on having one.
      target->SetActive(true);
    }
  };
  auto* opener = root->AddComponent<Opener>();
  opener->target = later;
  Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"opener.Start", "b.Start", "quiet.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsTheParentsThroughMovesAndSwitches) {
  GameObject* on = GameObject::Create("On");
  GameObject* off = GameObject::Create("Off");
  off->SetActive(false);
  GameObject* child = GameObject::Create("Child", on);
  GameObject* grandchild = GameObject::Create("Grandchild", child);
  Counter* counter = grandchild->AddComponent<Counter>();
  EXPECT_TRUE(grandchild->activeInHierarchy());
  // The grandchild goes inactive without its own switch or its parent's being touched, because the
  // change comes from two levels up.
  child->transform()->SetParent(off->transform());
  EXPECT_FALSE(grandchild->activeInHierarchy());
  EXPECT_FALSE(GameObject::Create("Born", grandchild)->activeInHierarchy());
  Step();
  // The counter was never stepped while active, so this frame must leave it at 0.
  EXPECT_EQ(counter->updates, 0);
  off->SetActive(true);
  EXPECT_TRUE(grandchild->activeInHierarchy());
  // With the child off as well, turning its parent off and on again must not bring the grandchild
  // back.
  child->SetActive(false);
  off->SetActive(false);
  off->SetActive(true);
  EXPECT_FALSE(grandchild->activeInHierarchy()) << "its own parent is still off";
  child->SetActive(true);
  Step();
  // Of the two frames stepped, only the second found every object above the counter switched on.
  EXPECT_EQ(counter->updates, 1);
}

TEST_F(LifecycleTest, ThrowingUpdateLeavesOthersRunning) {
  // Created before the counter's object, so an exception that cut the pass short at this component
  // would leave the counter behind.
  GameObject::Create("Bad")->AddComponent<Thrower>();
  Counter* counter = GameObject::Create("Good")->AddComponent<Counter>();
  Step(3);
  EXPECT_EQ(counter->updates, 3);
}

}  // namespace
