/*
 * Checks scene switching, cloning of object trees, lookup by name or path, and the world values
 * that transforms derive from their parents. Two small scenes are registered as functions that
 * build one object each, so the presence of InA or InB tells which scene was built. Scene changes
 * are requested first and take effect while a frame runs, so a test has to Step before it looks.
 * The transform tests need no frames: they change a transform and ask for the result at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Marker : public Cloneable<Marker> {
 public:
  int value = 0;
  Marker* partner = nullptr;
  bool destroyed = false;
  // A copied marker still holds the original's partner; the map swaps it for the partner's copy.
  // Without this step the clone would point back into the template.
  void RemapReferences(const CloneMap& map) override { partner = map.Map(partner); }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.scenes().Register("A", [] { GameObject::Create("InA"); });
    engine_.scenes().Register("B", [] { GameObject::Create("InB"); });
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.Frame(kFrame);
  }
  Engine engine_;
};

TEST_F(SceneTest, LoadSwitchesAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  SceneManager::LoadScene("A");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Untitled");
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
  GameObject* kept = GameObject::Create("Kept");
  // Marked before the next load is asked for; the same load destroys InA, which was not marked.
  GameObject::DontDestroyOnLoad(kept);
  // A Ref turns false once its object is destroyed, so it can still be tested after the switch,
  // where a raw pointer would dangle.
  Ref<GameObject> inA = GameObject::Find("InA");
  ASSERT_TRUE(inA);
  SceneManager::LoadScene("B");
  Step();
  EXPECT_FALSE(inA);
  EXPECT_NE(GameObject::Find("InB"), nullptr);
  EXPECT_EQ(GameObject::Find("Kept"), kept);
}

TEST_F(SceneTest, BackgroundLoadHoldsAtPointNineUntilAllowed) {
  std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("B");
  // Set before the first frame runs, so the load cannot activate on its own; progress then stops
  // at 0.9 however many frames pass.
  op->allowSceneActivation = false;
  Step(20);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Untitled");
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndNothingChanges) {
  GameObject::Create("Stay");
  SceneManager::LoadScene("Nowhere");
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  Step(5);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Untitled");
  EXPECT_NE(GameObject::Find("Stay"), nullptr);
  // The refused load still hands back an operation, and it is done, so code that waits for isDone
  // does not wait forever.
  EXPECT_TRUE(op->isDone());
}

TEST_F(SceneTest, InstantiateCopiesTheTreeAndPointsReferencesAtTheCopies) {
  GameObject* root = GameObject::Create("Template");
  GameObject* child = GameObject::Create("Child", root);
  GameObject* hidden = GameObject::Create("Hidden", root);
  hidden->SetActive(false);
  auto* a = root->AddComponent<Marker>();
  auto* b = child->AddComponent<Marker>();
  a->value = 5;
  // The reference crosses from the root to its child, so it can only be mapped when the whole tree
  // is copied as one.
  a->partner = b;
  child->transform()->setLocalPosition({1, 2, 0});

  GameObject* copy = GameObject::Instantiate(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Template(Clone)");
  Transform* copyChild = copy->transform()->Find("Child");
  ASSERT_NE(copyChild, nullptr);
  EXPECT_EQ(copyChild->localPosition(), Vector3(1, 2, 0));
  EXPECT_FALSE(copy->transform()->Find("Hidden")->gameObject()->activeSelf());
  auto* ca = copy->GetComponent<Marker>();
  ASSERT_NE(ca, nullptr);
  EXPECT_EQ(ca->value, 5);
  EXPECT_EQ(ca->partner, copyChild->gameObject()->GetComponent<Marker>());
  EXPECT_NE(ca->partner, b);
}

TEST_F(SceneTest, WorldPositionFollowsParentsAndSetParentCanKeepIt) {
  GameObject* parent = GameObject::Create("P");
  parent->transform()->setLocalPosition({10, 0, 0});
  parent->transform()->setLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("C", parent);
  child->transform()->setLocalPosition({1, 1, 0});
  // The parent's scale applies before its offset: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
  EXPECT_EQ(child->transform()->position(), Vector3(12, 2, 0));
  child->transform()->SetParent(nullptr, true);
  EXPECT_EQ(child->transform()->position(), Vector3(12, 2, 0));
  // Keeping the world place also keeps the world size, so the parent's factor of 2 moves into the
  // local scale.
  EXPECT_EQ(child->transform()->localScale(), Vector3(2, 2, 1));
  child->transform()->SetParent(parent->transform(), false);
  // With false the local values stay and the world ones change: the child now stands at 10 + 2 *
  // 12 = 34 and 2 * 2 = 4.
  EXPECT_EQ(child->transform()->localPosition(), Vector3(12, 2, 0));
}

TEST_F(SceneTest, FindSkipsInactiveAndAnswersPaths) {
  GameObject* ui = GameObject::Create("UI");
  GameObject* panel = GameObject::Create("Panel", ui);
  GameObject::Create("Button", panel);
  EXPECT_NE(GameObject::Find("UI/Panel/Button"), nullptr);
  EXPECT_NE(GameObject::Find("Button"), nullptr);
  panel->SetActive(false);
  // The button itself is still active; the inactive panel above it is enough to hide it from both
  // forms of the lookup.
  EXPECT_EQ(GameObject::Find("Button"), nullptr);
  EXPECT_EQ(GameObject::Find("UI/Panel/Button"), nullptr);
  EXPECT_NE(ui->transform()->Find("Panel/Button"), nullptr) << "a transform finds inactive children";
}


// World values are kept between asks; a change of the transform or of anything above it clears them.
TEST_F(SceneTest, AMovedOrResizedAncestorClearsTheKeptWorldValuesBelowIt) {
  // The cast picks the overload that takes a Transform parent, since a bare nullptr would fit a
  // GameObject parent too. The last argument asks for a RectTransform, which the downcasts below
  // rely on.
  GameObject* canvas = GameObject::Create("Canvas", static_cast<Transform*>(nullptr), true);
  auto* root = static_cast<RectTransform*>(canvas->transform());
  root->setSizeDelta({1000, 800});
  root->setAnchoredPosition({500, 400});
  GameObject* panel = GameObject::Create("Panel", canvas, true);
  auto* panelRect = static_cast<RectTransform*>(panel->transform());
  panelRect->Stretch(100, 100, 100, 100);  // 800 x 600 in the middle
  GameObject* leaf = GameObject::Create("Leaf", panel, true);
  auto* leafRect = static_cast<RectTransform*>(leaf->transform());
  leafRect->setSizeDelta({10, 10});
  GameObject* world = GameObject::Create("Marker", leaf);
  world->transform()->setLocalPosition({1, 0, 0});

  // The root spans 0 to 1000 by 0 to 800, so the panel's centre is (500, 400), and a 10 by 10 leaf
  // centred there starts at (495, 395). These first asks also fill the kept values; without them
  // the later changes would have nothing to clear.
  EXPECT_EQ(leafRect->worldRect(), (Rect{495, 395, 10, 10}));
  EXPECT_EQ(world->transform()->position(), Vector3(501, 400, 0));

  // The root moves: everything below follows.
  root->setAnchoredPosition({600, 400});
  EXPECT_EQ(leafRect->worldRect(), (Rect{595, 395, 10, 10}));
  EXPECT_EQ(world->transform()->position(), Vector3(601, 400, 0));

  // The panel grows on one side: the leaf, centred in it, moves by half.
  panelRect->Stretch(100, 0, 100, 100);
  // With one inset gone the panel runs from 200 to 1100, so its centre moves from 600 to 650 and
  // the leaf's left edge to 645.
  EXPECT_EQ(leafRect->worldRect(), (Rect{645, 395, 10, 10}));

  // Scaled and turned: the marker one unit right of the leaf's centre, scaled by 2, turned a quarter.
  panelRect->setLocalScale({2, 2, 1});
  EXPECT_EQ(leafRect->worldRect().width, 20);
  EXPECT_EQ(world->transform()->lossyScale(), Vector3(2, 2, 1));
  root->setLocalRotationZ(90);
  EXPECT_FLOAT_EQ(world->transform()->rotationZ(), 90);
  const Vector3 centre = leafRect->TransformPoint({0, 0, 0});
  const Vector3 marker = world->transform()->position();
  // The marker's offset of (1, 0) becomes (2, 0) by the scale and (0, 2) by the quarter turn. Sine
  // and cosine leave small errors, hence the tolerance.
  EXPECT_NEAR(marker.x - centre.x, 0, 1e-3);
  EXPECT_NEAR(marker.y - centre.y, 2, 1e-3);

  // Moved under another parent: the kept values of the old place go.
  GameObject* other = GameObject::Create("Other");
  other->transform()->setLocalPosition({-50, 0, 0});
  world->transform()->SetParent(other->transform(), false);
  // The local (1, 0, 0) is kept and added to -50. The scale of 2 and the turn belonged to the old
  // ancestors and must be gone.
  EXPECT_EQ(world->transform()->position(), Vector3(-49, 0, 0));
  EXPECT_EQ(world->transform()->lossyScale(), Vector3(1, 1, 1));
}

}  // namespace
