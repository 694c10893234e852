/*
 * Builds the badge as an image on a button's corner and keeps its flag and its object's visibility
 * in step through one setter.
 */
#include "game/core/ResourceManager.h"
#include "game/widgets/NewIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace game {

NewIcon* NewIcon::AddDot(engine::GameObject* button, float size, engine::Vector2 offset) {
  using engine::UiBuilder;
  engine::Image* dot = UiBuilder::CreateImage(button, "NewIcon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {size, size});
  // The badge lies over the button, so it must let presses through.
  dot->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(dot), {1.0f, 1.0f}, offset);
  auto* badge = dot->gameObject()->AddComponent<NewIcon>();
  // Goes through the setter, so the object is hidden and the flag agrees from the start.
  badge->IsActive(false);
  return badge;
}

void NewIcon::IsActive(bool value) {
  gameObject()->SetActive(value);
  isActive = value;
}

}  // namespace game
