#include "game/widgets/HowtoButton.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/widgets/CloseButton.h"

namespace game {

using engine::UiBuilder;

void HowtoButton::Restyle(engine::Button* button) {
  if (!button) return;
  engine::GameObject* go = button->gameObject();
  const float size = CloseButton::Disc(button, "btn_howto");
  // The mark reads the same in every language: a dot over a bar.
  const auto white = engine::Resources::GetSprite("UI", "white");
  engine::Image* dot = UiBuilder::CreateImage(go, "MarkDot", white, {size * 0.14f, size * 0.14f});
  dot->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(dot), {0.5f, 0.5f}, {0.0f, size * 0.2f});
  engine::Image* bar = UiBuilder::CreateImage(go, "MarkBar", white, {size * 0.14f, size * 0.36f});
  bar->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(bar), {0.5f, 0.5f}, {0.0f, -size * 0.1f});
}

}  // namespace game
