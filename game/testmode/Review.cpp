/*
 * Awake hooks the prompt's button to OnClick, which deals with the address, hides the prompt and
 * saves the click.
 */
#include "game/testmode/Review.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveManager.h"

namespace game {

void Review::Awake() {
  auto* button = GetComponentInChildren<engine::Button>(true);
  if (!button) return;
  // The listener tests this reference on each click, so a click after the component is gone does
  // nothing.
  engine::Ref<Review> self(this);
  button->onClick.AddListener([self] { if (self) self->OnClick(); });
}

void Review::OnClick() {
  const std::string url = GameSettings::GetString("url_survey", "");
  if (url.empty()) engine::Log::Warning("Review: no survey address set");
  else engine::Application::OpenURL(url);
  gameObject()->SetActive(false);
  SaveManager::instance()->Save_GeneralInfo("ReviewClick", "True");
}

}  // namespace game
