/*
 * Makes a carousel banner and fills it: Layout creates the image object and adds the component to
 * it, and Initialize later finds that same Image to change its picture.
 */
#include "game/garden/AdventureSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"

namespace game {

AdventureSlot* AdventureSlot::Layout(engine::GameObject* parent, const std::string& name) {
  engine::Image* image = engine::UiBuilder::CreateImage(parent, name, nullptr, {900.0f, 300.0f});
  // The viewport behind takes the drags.
  image->raycastTarget = false;
  return image->gameObject()->AddComponent<AdventureSlot>();
}

void AdventureSlot::Initialize(const std::string& code, const std::string& picture) {
  // Stored before the image check, so CODE() answers even on an object without an Image.
  m_code = code;
  auto* image = GetComponent<engine::Image>();
  if (!image) return;
  image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Banner, picture);
  image->SetNativeSize();
}

}  // namespace game
