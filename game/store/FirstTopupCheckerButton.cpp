/*
 * Turns an existing button into the first top-up button. Layout hides the button's label, adds the
 * two text labels and binds the tap; OnEnable then fills in the texts each time the button is
 * shown, so a newly recorded day appears at the next enabling.
 */
#include "game/store/FirstTopupCheckerButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/popup/PopupManager.h"
#include "game/store/FirstTopupCheckController.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::UiBuilder;

// The old label is looked up before Title and Date exist, so the search cannot hide one of them.
FirstTopupCheckerButton* FirstTopupCheckerButton::Layout(engine::GameObject* button) {
  // The button's own label gives way to the title over the day.
  if (auto* label = button->GetComponentInChildren<engine::Text>(true)) label->gameObject()->SetActive(false);
  const engine::Vector2 size = UiBuilder::RectOf(button)->sizeDelta();
  auto* ui = button->AddComponent<FirstTopupCheckerButton>();
  // The name in the upper part (two lines when long), the day below it.
  ui->m_titleText = UiBuilder::CreateText(button, "Title", "", 20, engine::TextAnchor::MiddleCenter, {size.x - 8.0f, size.y * 0.6f});
  UiBuilder::Place(UiBuilder::RectOf(ui->m_titleText.get()), {0.5f, 1.0f}, {0.0f, -2.0f});
  // On a button 100 high the title takes 60 and the day 36, which leaves 4 for the two offsets of
  // 2.
  ui->m_dateText = UiBuilder::CreateText(button, "Date", "", 26, engine::TextAnchor::MiddleCenter, {size.x, size.y * 0.36f});
  ui->m_dateText->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(ui->m_dateText.get()), {0.5f, 0.0f}, {0.0f, 2.0f});
  for (engine::Text* text : {ui->m_titleText.get(), ui->m_dateText.get()}) text->raycastTarget = false;
  if (auto* b = button->GetComponent<engine::Button>()) {
    engine::Ref<FirstTopupCheckerButton> self(ui);
    b->onClick.AddListener([self] { if (self) self->OnClick(); });
  }
  return ui;
}

void FirstTopupCheckerButton::OnEnable() {
  // The null checks let this run before Layout has set the labels.
  if (m_titleText) m_titleText->text = PopupManager::instance()->GetOutputContext("system_0575");
  if (m_dateText) m_dateText->text = FirstTopupCheckController::Ordinal(StoreManager::instance()->FirstTopChekcer().Get_DateCount());
}

void FirstTopupCheckerButton::OnClick() { PopupManager::instance()->Display_FirstTopupPopup(); }

}  // namespace game
