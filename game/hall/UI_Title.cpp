#include "game/hall/UI_Title.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/hall/TodayMenuController.h"
#include "game/hall/UI_TodayMenuPopup.h"
#include "game/hall/UI_TodayMenu_Title.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

UI_Title* UI_Title::Layout(GameObject* registry) {
  GameObject* go = GameObject::Create("UI_Title", registry);
  auto* title = go->AddComponent<UI_Title>();
  GameObject* layer = GameObject::Create("TitleLayer", go, true);
  auto* rt = static_cast<engine::RectTransform*>(layer->transform());
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  // Over the area screens, under the popup manager's popups.
  layer->AddComponent<engine::Canvas>()->sortingOrder = 20;

  // Beside the sign, clear of the middle of the screen where the strip is swiped.
  engine::Button* add = UiBuilder::CreateButton(layer, "AddIcon", "+", {130.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(add), {1.0f, 1.0f}, {-60.0f, -420.0f});
  add->onClick.AddListener([title] { title->OnClick_Add(); });
  engine::Button* reset = UiBuilder::CreateButton(layer, "ResetIcon", "~", {130.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(reset), {1.0f, 1.0f}, {-60.0f, -420.0f});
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
  const bool running = TodayMenuController::instance()->TIME() > 0.0f;
  if (m_addButton) m_addButton->SetActive(!running);
  if (m_resetButton) m_resetButton->SetActive(running);
}

UI_TodayMenuPopup* UI_Title::Popup() const {
  return m_todayMenuPopup ? m_todayMenuPopup->GetComponent<UI_TodayMenuPopup>() : nullptr;
}

bool UI_Title::IsTurnOff_UI() const {
  if (!m_todayMenuPopup) return true;
  if (UI_TodayMenuPopup* popup = Popup()) return popup->IsTurnOff_UI();
  return !m_todayMenuPopup->activeSelf();
}

void UI_Title::OnClick_Add() {
  TodayMenuController* menu = TodayMenuController::instance();
  if (UI_TodayMenu_Title* sign = menu->m_titleUI) {
    if (!sign->m_menuPopup) sign->m_menuPopup = Popup();
    sign->OnClick_Add();
  } else if (UI_TodayMenuPopup* popup = Popup()) {
    popup->Init_TodayMenu(menu->MENU());
  }
}

}  // namespace game
