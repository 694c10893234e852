/*
 * Keeps one font name across scene changes, filled from the basic font on first request.
 */
#include "game/core/TextMatController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void TextMatController::Awake() {
  if (instance() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  engine::GameObject* root = gameObject();
  while (root->transform()->parent()) root = root->transform()->parent()->gameObject();
  // The topmost ancestor is kept, because a child would be destroyed along with its parent.
  engine::GameObject::DontDestroyOnLoad(root);
}

const std::string& TextMatController::Get_Font() {
  if (m_font.empty()) Set_Font();
  return m_font;
}

void TextMatController::Set_Font() {
  m_font = m_basicFont;
  m_chFont.clear();
}

}  // namespace game
