#include "game/story/HanaStoryWidgetLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interior/InteriorManager.h"

namespace game {

void HanaStoryWidgetLayer::Update() {
  const bool hide = InteriorManager::instance()->MODE();
  if (hide == m_hidden) return;
  m_hidden = hide;
  // A bubble stays until it is tapped: decorating only hides it.
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(!hide);
}

}  // namespace game
