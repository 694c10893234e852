// A test fixture with an engine, a full-screen canvas and pointer helpers that go through the input queue.
#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace engine {

class UiTestFixture : public ::testing::Test {
 protected:
  void SetUp() override { canvas = Canvas::CreateRoot("Canvas"); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60.0f);
  }
  // One pointer event, then the frame that sees it.
  void Send(InputEvent::Kind kind, Vector2 p) {
    Input::Enqueue({kind, p});
    Step();
  }
  void Tap(Vector2 p) {
    Send(InputEvent::Kind::PointerDown, p);
    Send(InputEvent::Kind::PointerUp, p);
  }

  Engine engine;
  GameObject* canvas = nullptr;
};

}  // namespace engine
