// Looking components up by kind: exact types, bases, interfaces beside the component base, and
// kinds an object does not carry, asked many times so the kept answers are the ones read.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual int Say() const = 0;
  int volume = 7;
};

class Listener {
 public:
  virtual ~Listener() = default;
  int heard = 3;
};

class Plain : public Component {};
class Base : public Component {
 public:
  int base = 1;
};
class Derived : public Base {};
// The interfaces sit after the component base, so each needs its own place inside the object.
class Talker : public Base, public Listener, public Speaker {
 public:
  int Say() const override { return 42; }
};

class ComponentLookupTest : public ::testing::Test {
 protected:
  Engine engine_;
};

// Takes the first component, in the object's own order, that dynamic_cast turns into T, and
// expects GetComponent to give that very pointer, or null when none fits.
template <class T>
void ExpectSameAsCast(const GameObject* go) {
  T* expected = nullptr;
  for (const auto& c : go->components()) {
    // The assignment in the condition overwrites the pointer at each component, so a loop that
    // ends without a match leaves it null.
    if ((expected = dynamic_cast<T*>(c.get()))) break;
  }
  for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(go->GetComponent<T>(), expected);
}

TEST_F(ComponentLookupTest, EveryKindAnswersAsACastWould) {
  struct Case {
    const char* name;
    void (*build)(GameObject*);
  };
  const Case cases[] = {
      {"empty", [](GameObject*) {}},
      {"plain", [](GameObject* go) { go->AddComponent<Plain>(); }},
      {"derived", [](GameObject* go) { go->AddComponent<Derived>(); }},
      {"talker", [](GameObject* go) { go->AddComponent<Talker>(); }},
      {"plain then talker", [](GameObject* go) {
         go->AddComponent<Plain>();
         go->AddComponent<Talker>();
       }},
      {"base then derived", [](GameObject* go) {
         // Two components fit Base here: asking for Base must give this first one, while asking
         // for Derived must pass over it to the second.
         go->AddComponent<Base>();
         go->AddComponent<Derived>();
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GameObject* go = GameObject::Create(k.name);
    k.build(go);
    ExpectSameAsCast<Plain>(go);
    ExpectSameAsCast<Base>(go);
    ExpectSameAsCast<Derived>(go);
    ExpectSameAsCast<Talker>(go);
    ExpectSameAsCast<Speaker>(go);
    ExpectSameAsCast<Listener>(go);
    ExpectSameAsCast<const Base>(go);
  }
}

TEST_F(ComponentLookupTest, AnInterfaceFoundBesideTheBaseIsUsable) {
  std::vector<Talker*> talkers;
  for (int i = 0; i < 3; ++i) talkers.push_back(GameObject::Create("T")->AddComponent<Talker>());
  // Different values tell the objects apart, so an answer taken from another object shows: the
  // volumes are 7, 9, 7 and the heard values 3, 3, 11.
  talkers[1]->volume = 9;
  talkers[2]->heard = 11;
  for (Talker* t : talkers) {
    Speaker* s = t->gameObject()->GetComponent<Speaker>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Say(), 42);
    // Reading a field needs a pointer adjusted to the Speaker part of the object; one still
    // pointing at the component base would read other memory.
    EXPECT_EQ(s->volume, t->volume);
    EXPECT_EQ(t->gameObject()->GetComponent<Listener>()->heard, t->heard);
    EXPECT_EQ(t->gameObject()->GetComponents<Base>(), std::vector<Base*>{t});
  }
}

TEST_F(ComponentLookupTest, AComponentMarkedForDestructionIsNotFound) {
  GameObject* go = GameObject::Create("Go");
  auto* first = go->AddComponent<Derived>();
  auto* second = go->AddComponent<Derived>();
  // No frame runs between this and the lookups, so they must pass over the component on its mark
  // alone.
  GameObject::Destroy(first);
  EXPECT_EQ(go->GetComponent<Base>(), second);
  EXPECT_EQ(go->GetComponents<Base>(), std::vector<Base*>{second});
}

}  // namespace
