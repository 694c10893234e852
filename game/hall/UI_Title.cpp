/*
 * Builds the title screen's canvas, with two buttons in the same place and the closed today's-menu
 * popup, and shows the button that fits whether a menu is running. Refresh makes that choice from
 * the menu's remaining time; it runs on enabling, and the popup calls it after changing the menu.
 * Both buttons lead to OnClick_Add, so they differ in look only.
 */
#include "game/hall/UI_Title.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/hall/TodayMenuController.h"
#include "game/hall/UI_TodayMenuPopup.h"
#include "game/hall/UI_TodayMenu_Title.h"
#include "game/popup/PopupManager.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

// The today's-menu button: the menu card's picture over its word, standing under the chalkboard's right
// foot on the pavement, clear of its legs, the lamp and the flower box, so it reads as the board's own.
engine::Button* MenuButton(GameObject* layer, const std::string& name, const std::string& code) {
  const engine::Vector2 size{250.0f, 160.0f};
  engine::Button* button = UiBuilder::CreateButton(layer, name, PopupManager::instance()->GetOutputContext(code), size);
  UiBuilder::Place(UiBuilder::RectOf(button), {1.0f, 1.0f}, {-180.0f, -1300.0f});
  if (auto* word = button->GetComponentInChildren<engine::Text>()) {
    word->fontSize = 27;
    // The picture starts 14 below the top and is 84 high, so it ends at 98; the margin of 100
    // keeps the word clear of it.
    UiBuilder::Fill(UiBuilder::RectOf(word), 8.0f, 8.0f, 12.0f, 100.0f);
  }
  engine::Image* card = UiBuilder::CreateImage(button->gameObject(), "Picture", engine::Resources::GetSprite("Icon", "icon_todaymenu"), {84.0f, 84.0f});
  UiBuilder::Place(UiBuilder::RectOf(card), {0.5f, 1.0f}, {0.0f, -14.0f});
  // Keeps the picture from catching taps meant for the button beneath it.
  card->raycastTarget = false;
  return button;
}

}  // namespace

UI_Title* UI_Title::Layout(GameObject* registry) {
  GameObject* go = GameObject::Create("UI_Title", registry);
  auto* title = go->AddComponent<UI_Title>();
  GameObject* layer = GameObject::Create("TitleLayer", go, true);
  auto* rt = static_cast<engine::RectTransform*>(layer->transform());
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  // Over the area screens, under the popup manager's popups.
  layer->AddComponent<engine::Canvas>()->sortingOrder = 20;

  engine::Button* add = MenuButton(layer, "AddIcon", "button_todaymenu_set");
  add->onClick.AddListener([title] { title->OnClick_Add(); });
  engine::Button* reset = MenuButton(layer, "ResetIcon", "simplepopup89_title");
  reset->onClick.AddListener([title] { title->OnClick_Add(); });
  title->m_addButton = add->gameObject();
  title->m_resetButton = reset->gameObject();
  title->m_todayMenuPopup = UI_TodayMenuPopup::Layout(layer)->gameObject();
  return title;
}

void UI_Title::OnEnable() {
  Refresh();
  if (!m_todayMenuPopup) {
    if (UI_TodayMenuPopup* popup = GetComponentInChildren<UI_TodayMenuPopup>(true)) m_todayMenuPopup = popup->gameObject();
  }
}

void UI_Title::Refresh() {
  // Time left above zero means a menu is running. One of the two buttons shows, never both, as
  // they share one position.
  const bool running = TodayMenuController::instance()->TIME() > 0.0f;
  if (m_addButton) m_addButton->SetActive(!running);
  if (m_resetButton) m_resetButton->SetActive(running);
}

UI_TodayMenuPopup* UI_Title::Popup() const {
  return m_todayMenuPopup ? m_todayMenuPopup->GetComponent<UI_TodayMenuPopup>() : nullptr;
}

bool UI_Title::IsTurnOff_UI() const {
  // No popup counts as closed. If the object lacks the component, its own active flag decides.
  if (!m_todayMenuPopup) return true;
  if (UI_TodayMenuPopup* popup = Popup()) return popup->IsTurnOff_UI();
  return !m_todayMenuPopup->activeSelf();
}

void UI_Title::OnClick_Add() {
  TodayMenuController* menu = TodayMenuController::instance();
  if (UI_TodayMenu_Title* sign = menu->m_titleUI) {
    // The sign opens the popup itself when there is one, so it is first given this screen's popup
    // if it has none. Without a sign the popup is opened directly on the current menu.
    if (!sign->m_menuPopup) sign->m_menuPopup = Popup();
    sign->OnClick_Add();
  } else if (UI_TodayMenuPopup* popup = Popup()) {
    popup->Init_TodayMenu(menu->MENU());
  }
}

}  // namespace game
