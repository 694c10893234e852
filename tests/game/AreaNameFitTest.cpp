// An area's name on its plate: a name wider than the plate is drawn smaller, and only once the area
// shows, so an area the player never reaches measures nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLayout.h"
#include "engine/world/TextMesh.h"
#include "game/hall/AreaNameFit.h"

namespace {

using engine::GameObject;

struct Name {
  GameObject* area;
  engine::TextMesh* text;
};

// A hidden area with its name, as the strip builds it.
Name HiddenArea(const std::string& name) {
  GameObject* area = GameObject::Create("Area");
  area->SetActive(false);
  GameObject* label = GameObject::Create("Name", area);
  auto* text = label->AddComponent<engine::TextMesh>();
  text->text = name;
  text->fontSize = 60;
  text->characterSize = 0.12f;
  label->AddComponent<game::AreaNameFit>();
  return {area, text};
}

float WorldWidth(const engine::TextMesh* text) {
  engine::TextStyle style;
  style.fontSize = text->fontSize;
  return engine::TextLayout::Measure(text->text, style).x / static_cast<float>(text->fontSize) * text->worldFontSize();
}

TEST(AreaNameFitTest, ANameWiderThanItsPlateShrinksToItWhenTheAreaFirstShows) {
  engine::Engine engine;
  struct Case {
    const char* name;
    bool shrinks;
  };
  const Case cases[] = {{"홀", false}, {"第一ホール第一ホール第一ホール", true}};
  for (const Case& c : cases) {
    Name n = HiddenArea(c.name);
    EXPECT_FLOAT_EQ(n.text->characterSize, 0.12f) << c.name << ": measured while hidden";
    n.area->SetActive(true);
    if (c.shrinks) {
      EXPECT_LT(n.text->characterSize, 0.12f) << c.name;
      EXPECT_NEAR(WorldWidth(n.text), game::AreaNameFit::kMaxWidth, 0.01f) << c.name;
    } else {
      EXPECT_FLOAT_EQ(n.text->characterSize, 0.12f) << c.name;
    }
    // Shown again, it is not shrunk a second time.
    const float fitted = n.text->characterSize;
    n.area->SetActive(false);
    n.area->SetActive(true);
    EXPECT_FLOAT_EQ(n.text->characterSize, fitted) << c.name;
  }
}

}  // namespace
