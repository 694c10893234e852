/*
 * The button and the back key share OnClick, which closes one layer at a time: first the customer
 * popup, then the book. The key path also brings the inventory back when the book itself closes.
 */
#include "game/story/ButtonBackBook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"

namespace game {

void ButtonBackBook::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void ButtonBackBook::OnClick() {
  if (m_customerPopupUI && m_customerPopupUI->activeInHierarchy()) {
    m_customerPopupUI->SetActive(false);
    return;
  }
  // The book never pauses game time, so closing it leaves the clock as it found it.
  if (m_noteUI) m_noteUI->SetActive(false);
}

void ButtonBackBook::Update() {
  PopupManager* popups = PopupManager::instance();
  if (!popups->BackKeyUp() || !popups->IsTurnOff_All()) return;
  popups->Take_BackKey();
  // Read before OnClick, which hides the popup and would make this test true every time.
  const bool closesBook = !(m_customerPopupUI && m_customerPopupUI->activeInHierarchy());
  if (closesBook) {
    if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(true);
  }
  OnClick();
}

}  // namespace game
