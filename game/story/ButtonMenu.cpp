/*
 * Handles a tap on a book tab: the enclosing book switches to the tab's category, the tab's new
 * icon is switched off, a click sounds and the tab draws itself as selected. Set_Select holds the
 * whole look; deselecting the other tabs is left to its callers elsewhere.
 */
#include "game/story/ButtonMenu.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Pictures.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/story/UI_Book.h"

namespace game {

void ButtonMenu::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void ButtonMenu::OnClick() {
  if (UI_Book* book = gameObject()->GetComponentInParent<UI_Book>(true)) book->ChangeCategory(m_bookType);
  UIManager::instance()->SetActive_NewIcon_inNote(m_bookType, false, -1);
  SoundManager::instance()->Play_Audio("sfx_button1", false);
  // Runs after the category change, so this tab ends up selected whatever the change did to it.
  Set_Select(true);
}

void ButtonMenu::Set_Select(bool active) {
  if (m_select) m_select->SetActive(active);
  if (!m_icon) return;
  // The drawn tab pictures, the chosen one bright; without them the plain button is tinted gold or grey.
  if (engine::SpritePtr tab = Pictures::Find("UIButton", active ? "button_inven_base_3" : "button_inven_base_2")) {
    m_icon->sprite = std::move(tab);
    m_icon->type = engine::Image::Type::Sliced;
    m_icon->color = engine::Color::white();
    return;
  }
  m_icon->color = active ? engine::Color{1.0f, 0.85f, 0.25f, 1.0f} : engine::Color{0.6196079f, 0.6627451f, 0.6470588f, 0.8f};
}

}  // namespace game
