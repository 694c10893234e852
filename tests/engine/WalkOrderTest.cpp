// The engine keeps its depth-first walk order between changes of the tree's shape; whatever happens to the
// tree, the kept order must read as a walk made afresh.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Has no behaviour, so adding it changes an object without changing the tree's shape. It is
// cloneable because the "copied" sequence puts it on a child that is then instantiated.
class Plain : public Cloneable<Plain> {};

// Makes a child of its own object when it wakes, as managers that build their screens do.
class BuildsChild : public Component {
 public:
  // The tree changes while AddComponent is still running: "builder A" leaves a child named AKid
  // under A.
  void Awake() override { GameObject::Create(gameObject()->name() + "Kid", transform()); }
};

// A parent comes before its children, and each child's whole subtree comes before the next
// sibling.
void Walk(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform()->children()) Walk(child->gameObject(), out);
}

// Reads just the scenes, roots and child lists, never ObjectsInOrder, so it can serve as the
// reference for the kept order.
std::vector<GameObject*> FreshWalk(Engine& engine) {
  std::vector<GameObject*> out;
  for (Scene* scene : engine.scenes().loaded()) {
    for (GameObject* root : scene->roots()) Walk(root, out);
  }
  return out;
}

std::string Names(const std::vector<GameObject*>& list) {
  std::string out;
  for (GameObject* go : list) out += (out.empty() ? "" : " ") + go->name();
  return out;
}

struct Sequence {
  // Also becomes the test's name with everything but letters and digits dropped, so two titles
  // must still differ after that.
  const char* what;
  std::vector<std::string> steps;
};
// GoogleTest finds this by argument lookup and prints the title instead of the raw bytes of the
// struct.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.what; }

class WalkOrderTest : public ::testing::TestWithParam<Sequence> {
 protected:
  void SetUp() override {
    // "load Next" depends on this scene, and a later "make E InNext" depends on its one root.
    engine_.scenes().Register("Next", [] { GameObject::Create("InNext"); });
  }

  // Inactive objects are found too, which "on A" needs and GameObject::Find would not give. With
  // equal names the first in the walk wins. A sequence must name objects that exist at that step,
  // since the callers use the result directly.
  GameObject* Named(const std::string& name) {
    for (GameObject* go : FreshWalk(engine_)) {
      if (go->name() == name) return go;
    }
    ADD_FAILURE() << "no object " << name;
    return nullptr;
  }

  // One step: "make A [under]", "add A", "builder A", "off A", "on A", "free A", "destroy A",
  // "parent A B|-", "index A N", "keep A", "load Next", "clone A [under]".
  void Run(const std::string& step) {
    // A missing word leaves its string empty, which is how "make A" asks for a root and "make C A"
    // for a child.
    std::istringstream in(step);
    std::string verb, a, b;
    in >> verb >> a >> b;
    if (verb == "make") {
      GameObject::Create(a, b.empty() ? nullptr : Named(b)->transform());
    } else if (verb == "add") {
      Named(a)->AddComponent<Plain>();
    } else if (verb == "builder") {
      Named(a)->AddComponent<BuildsChild>();
    } else if (verb == "off" || verb == "on") {
      Named(a)->SetActive(verb == "on");
    } else if (verb == "free") {
      GameObject::DestroyImmediate(Named(a));
    } else if (verb == "destroy") {
      GameObject::Destroy(Named(a));
      // Destroy waits for the frame's end, so a frame is run before the orders are compared;
      // "free" needs none.
      engine_.Frame(kFrame);
    } else if (verb == "parent") {
      Named(a)->transform()->SetParent(b == "-" ? nullptr : Named(b)->transform());
    } else if (verb == "index") {
      // The index may lie past the end: "index B 9" is run on an object with three siblings in its
      // list.
      Named(a)->transform()->SetSiblingIndex(std::stoi(b));
    } else if (verb == "keep") {
      GameObject::DontDestroyOnLoad(Named(a));
    } else if (verb == "load") {
      SceneManager::LoadScene(a);
      engine_.Frame(kFrame);
    } else if (verb == "clone") {
      GameObject* copy = GameObject::Instantiate(Named(a), b.empty() ? nullptr : Named(b)->transform());
      // Renames just the top of the copy, so that a later step such as "index BCopy 0" can tell it
      // from its source.
      copy->setName(a + "Copy");
    } else {
      FAIL() << "unknown step " << step;
    }
  }

  Engine engine_;
};

TEST_P(WalkOrderTest, TheKeptOrderReadsAsAFreshWalkAfterEveryStep) {
  for (const std::string& step : GetParam().steps) {
    engine_.ObjectsInOrder();  // the order is kept from before the step, as a running game has it
    Run(step);
    const std::vector<GameObject*> fresh = FreshWalk(engine_);
    // Names give a readable message on a mismatch; the pointer comparison after it also catches
    // two objects of the same name in swapped places.
    EXPECT_EQ(Names(engine_.ObjectsInOrder()), Names(fresh)) << "after: " << step;
    EXPECT_EQ(engine_.ObjectsInOrder(), fresh) << "after: " << step;
    // A lookup by name answers the first active object of that name in the walk.
    for (GameObject* go : fresh) {
      // Stays null when no object of the name qualifies. After "off A", a child B of A is inactive
      // in the hierarchy as well, so Find must answer null for both.
      GameObject* first = nullptr;
      for (GameObject* candidate : fresh) {
        if (candidate->name() == go->name() && candidate->activeInHierarchy() && !candidate->destroyPending()) {
          first = candidate;
          break;
        }
      }
      EXPECT_EQ(GameObject::Find(go->name()), first) << go->name() << " after: " << step;
    }
  }
}

// The first sequence ends with the walk "A C D E B": D follows its parent C before A's next child
// E, and the root B comes last. In "one name twice", "off A" moves the answer for B to the one
// under C, "on A" moves it back, and "index C 0" puts C's subtree first, so its B wins again.
const Sequence kSequences[] = {
    {"made", {"make A", "make B", "make C A", "make D C", "make E A"}},
    {"components and switches only", {"make A", "make B A", "add A", "add B", "off B", "on B", "off A", "on A"}},
    {"a waking component that builds", {"make A", "builder A", "make B", "builder B", "add A"}},
    {"freed now", {"make A", "make B A", "make C B", "make D", "free B", "make E A", "free D"}},
    {"destroyed at the frame's end", {"make A", "make B A", "make C", "destroy B", "destroy C", "make D"}},
    {"moved under another", {"make A", "make B", "make C A", "parent C B", "parent B A", "parent C -"}},
    {"moved while off", {"make A", "make B", "off B", "make C A", "parent C B", "on B", "parent C A"}},
    {"siblings reordered", {"make A", "make B A", "make C A", "make D A", "index D 0", "index B 9", "index A 0"}},
    {"roots reordered", {"make A", "make B", "make C", "index C 0", "index A 1"}},
    {"kept across loads", {"make A", "make B A", "make C", "keep B", "load Next", "make D", "keep D", "load Next"}},
    {"copied", {"make A", "make B A", "add B", "clone A", "clone B A", "index BCopy 0"}},
    {"one name twice", {"make A", "make B A", "make C", "make B C", "off A", "on A", "index C 0", "off C", "destroy B"}},
    {"everything at once",
     {"make A", "make B A", "builder B", "make C", "parent C B", "off A", "index C 0", "destroy BKid", "keep A",
      "on A", "load Next", "clone A", "free B", "make E InNext"}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, WalkOrderTest, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "freed now" becomes "freednow". The cast matters because
                             // isalnum is undefined for negative char values.
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

}  // namespace
