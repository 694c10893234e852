/*
 * Builds the cross button from an image, or turns an existing button into one. Create makes the
 * disc itself, while Restyle has Disc swap the picture and report the size; both then hand over to
 * DrawCross, which adds the bars as children.
 */
#include "game/widgets/CloseButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace game {

using engine::UiBuilder;

engine::Button* CloseButton::Create(engine::GameObject* parent, const std::string& name, engine::Vector2 size) {
  engine::Image* disc = UiBuilder::CreateImage(parent, name, engine::Resources::GetSprite("UI", "btn_close"), size);
  auto* button = disc->gameObject()->AddComponent<engine::Button>();
  button->targetGraphic = disc;
  // The shorter side sets the cross, so it stays inside a disc that is not square.
  DrawCross(disc->gameObject(), std::min(size.x, size.y));
  return button;
}

void CloseButton::Restyle(engine::Button* button) {
  if (!button) return;
  DrawCross(button->gameObject(), Disc(button, "btn_close"));
}

// Reads the button without a null check; Restyle tests it first, and so must other callers.
float CloseButton::Disc(engine::Button* button, const char* sprite) {
  engine::GameObject* go = button->gameObject();
  if (auto* image = go->GetComponent<engine::Image>()) {
    image->sprite = engine::Resources::GetSprite("UI", sprite);
    image->color = engine::Color::white();
  }
  if (engine::Transform* label = go->transform()->Find("Text")) label->gameObject()->SetActive(false);
  const engine::Vector2 size = UiBuilder::RectOf(go)->sizeDelta();
  return std::min(size.x, size.y);
}

void CloseButton::DrawCross(engine::GameObject* button, float size) {
  // Two bars crossing at the middle: the cross reads the same in every language.
  const engine::Vector2 bar{size * 0.56f, size * 0.13f};
  // At a size of 90 each bar is 50.4 long and 11.7 thick, and the opposite turns make the X.
  const float angles[] = {45.0f, -45.0f};
  for (int i = 0; i < 2; ++i) {
    // A picture, not a bare colour: only pictures are drawn turned.
    engine::Image* line = UiBuilder::CreateImage(button, "Cross" + std::to_string(i + 1), engine::Resources::GetSprite("UI", "white"), bar);
    line->raycastTarget = false;
    line->transform()->setLocalRotationZ(angles[i]);
  }
}

}  // namespace game
