/*
 * Checks that a required child or component is either found or reported by a thrown message naming
 * the path and the object searched from. Most cases look things up in a small Popup, Body, Text
 * tree and compare the message that ErrorOf catches. The last runs whole frames to show that such
 * a throw inside Update is logged and does not stop other objects.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

class Marker : public Component {};

class Counter : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// Reads a child its layout must have on every frame, as a popup's text would.
class NeedsText : public Component {
 public:
  void Update() override { gameObject()->RequireComponentIn<Marker>("Text"); }
};

class RequireLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::ClearRecent();
    popup_ = GameObject::Create("Popup");
    body_ = GameObject::Create("Body", popup_);
    text_ = GameObject::Create("Text", body_);
  }
  // The message a throwing lookup gives, or empty when it found its child.
  template <class Lookup>
  static std::string ErrorOf(Lookup lookup) {
    // Only runtime_error is caught; another type escapes and fails the test.
    try {
      lookup();
    } catch (const std::runtime_error& ex) {
      return ex.what();
    }
    return {};
  }
  Engine engine_;
  GameObject* popup_ = nullptr;
  GameObject* body_ = nullptr;
  GameObject* text_ = nullptr;
};

TEST_F(RequireLookupTest, FindsDirectChildAndPath) {
  EXPECT_EQ(&popup_->transform()->Require("Body"), body_->transform());
  EXPECT_EQ(&popup_->transform()->Require("Body/Text"), text_->transform());
}

TEST_F(RequireLookupTest, MissingChildNamesItAndTheParent) {
  struct Case {
    const char* path;
    const char* message;
  };
  // The message gives the whole path asked for, even where its first step, Body, exists.
  const Case cases[] = {
      {"Title", "no child 'Title' under 'Popup'"},
      {"Body/Title", "no child 'Body/Title' under 'Popup'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ErrorOf([&] { popup_->transform()->Require(c.path); }), c.message);
  }
}

TEST_F(RequireLookupTest, ComponentInChildIsFoundOrTheLackIsNamed) {
  Marker* marker = text_->AddComponent<Marker>();
  EXPECT_EQ(popup_->RequireComponentIn<Marker>("Body/Text"), marker);
  // Body exists but the Marker sits on its child Text, so the lookup must not search further down.
  const std::string error = ErrorOf([&] { popup_->RequireComponentIn<Marker>("Body"); });
  EXPECT_NE(error.find("'Body' under 'Popup'"), std::string::npos) << error;
  EXPECT_EQ(ErrorOf([&] { popup_->RequireComponentIn<Marker>("Lid"); }), "no child 'Lid' under 'Popup'");
}

TEST_F(RequireLookupTest, GuardLogsMissingChildAndFrameGoesOn) {
  // Has no Text child, so its Update throws on each frame.
  GameObject::Create("Broken")->AddComponent<NeedsText>();
  Counter* counter = GameObject::Create("Good")->AddComponent<Counter>();
  for (int i = 0; i < 2; ++i) engine_.Frame(1.0f / 60.0f);
  // One update for each of the two frames, so neither throw cost the other object its turn.
  EXPECT_EQ(counter->updates, 2);
  EXPECT_TRUE(Log::Contains("Update failed on 'Broken': no child 'Text' under 'Broken'"));
}

}  // namespace
