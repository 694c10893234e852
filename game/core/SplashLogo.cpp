/*
 * Start hands the component's own list and image to the static Show_Logo, which leaves the image
 * untouched when the list is empty.
 */
#include "game/core/SplashLogo.h"

#include "engine/ui/Image.h"
#include "game/core/LanguageManager.h"

namespace game {

void SplashLogo::Start() { Show_Logo(m_logos, m_logoRender); }

void SplashLogo::Show_Logo(const std::vector<engine::SpritePtr>& logos, engine::Image* render) {
  if (!render || logos.empty()) return;
  const auto index = static_cast<size_t>(LanguageManager::instance()->m_currentLanguage);
  render->sprite = index < logos.size() ? logos[index] : logos.front();
}

}  // namespace game
