#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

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
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  EXPECT_TRUE(g_calls.empty());
  go->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdate) {
  GameObject::Create("A")->AddComponent<Recorder>("a");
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

TEST_F(LifecycleTest, ThrowingUpdateLeavesOthersRunning) {
  GameObject::Create("Bad")->AddComponent<Thrower>();
  Counter* counter = GameObject::Create("Good")->AddComponent<Counter>();
  Step(3);
  EXPECT_EQ(counter->updates, 3);
}

}  // namespace
