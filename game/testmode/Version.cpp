/*
 * Writes the application's version into the text on its own object, if there is one.
 */
#include "game/testmode/Version.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void Version::Start() {
  if (auto* text = GetComponent<engine::Text>()) text->text = engine::Application::version();
}

}  // namespace game
