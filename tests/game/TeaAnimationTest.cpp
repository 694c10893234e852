// The tea in a roasting pot steps through its kind's frames as its parent turns: one frame per tenth
// of a turn, backwards when mirrored, the resting frame near the start; flowers use the second group.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/kitchen/TeaAnimation.h"

namespace {

using game::TeaAnimation;

class TeaAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    turn_ = engine::UiBuilder::CreateRect(canvas, "Turn", {100.0f, 100.0f})->gameObject();
    engine::Image* image = engine::UiBuilder::CreateImage(turn_, "Tea", engine::SpritePtr{}, {80.0f, 80.0f});
    tea_ = image->gameObject()->AddComponent<TeaAnimation>();
    tea_->m_target = image;
    for (int i = 0; i < 8; ++i) {
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->name = "frame" + std::to_string(i);
      tea_->m_teaImages.push_back(sprite);
    }
    image->gameObject()->SetActive(false);
  }
  void Show(TeaAnimation::KIND kind, const char* colour, bool mirrored = false) {
    tea_->Kind(kind);
    tea_->ColorCode(colour);
    if (mirrored) tea_->transform()->setLocalScale({-1.0f, 1.0f, 1.0f});
    tea_->gameObject()->SetActive(true);
  }
  // The frames drawn, each change once, while the parent turns one full turn in 9-degree steps (off the
  // sector borders, as a real stir is).
  std::vector<int> Turn(float direction) {
    std::vector<int> seen;
    for (int step = 1; step <= 40; ++step) {
      turn_->transform()->setLocalRotationZ(direction * (9.0f * static_cast<float>(step) - 4.0f));
      engine_.Frame(1.0f / 60.0f);
      if (seen.empty() || seen.back() != tea_->Frame()) seen.push_back(tea_->Frame());
    }
    return seen;
  }

  engine::Engine engine_;
  engine::GameObject* turn_ = nullptr;
  TeaAnimation* tea_ = nullptr;
};

TEST_F(TeaAnimationTest, EachKindStepsThroughItsOwnFramesAndRestsNearTheStart) {
  struct Case {
    TeaAnimation::KIND kind;
    bool mirrored;
    float direction;
    std::vector<int> frames;
  };
  const std::vector<Case> cases = {
      // A clockwise stir turns the pot the negative way and shows the picture unmirrored.
      {TeaAnimation::KIND::tea, false, -1.0f, {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 0}},
      {TeaAnimation::KIND::flower, false, -1.0f, {4, 5, 6, 7, 5, 6, 7, 5, 6, 7, 4}},
      {TeaAnimation::KIND::tea, true, 1.0f, {0, 3, 2, 1, 3, 2, 1, 3, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    SetUp();
    Show(c.kind, "FFCC88", c.mirrored);
    EXPECT_EQ(tea_->Frame(), tea_->Get_KindIndex()) << "shown on its resting frame";
    EXPECT_EQ(Turn(c.direction), c.frames) << tea_->Get_KindIndex() << (c.mirrored ? " mirrored" : "");
  }
}

TEST_F(TeaAnimationTest, TheTeaTakesTheRoastedColourAndAColourThatDoesNotReadLeavesItClear) {
  Show(TeaAnimation::KIND::tea, "FF8000");
  EXPECT_FLOAT_EQ(tea_->m_target->color.r, 1.0f);
  EXPECT_NEAR(tea_->m_target->color.g, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(tea_->m_target->color.a, 1.0f);
  tea_->gameObject()->SetActive(false);
  Show(TeaAnimation::KIND::tea, "not a colour");
  EXPECT_FLOAT_EQ(tea_->m_target->color.a, 0.0f);
}

}  // namespace
