/*
 * Fills and shows the feedback view that covers the rating card; its click handlers only
 * deactivate this view, which uncovers the card with its chosen stars unchanged.
 */
#include "game/popup/Popup_RatingFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/popup/PopupCalls.h"

namespace game {

void Popup_RatingFeedback::Display_Feedback() {
  gameObject()->SetActive(true);
  m_title->text = PopupCalls::Text("system_0441");
  m_feedback_facebook->text = "Facebook";
  m_feedback_discord->text = "Discord";
}

void Popup_RatingFeedback::OnClick_Back() { gameObject()->SetActive(false); }
void Popup_RatingFeedback::OnClick_Fackbook() { gameObject()->SetActive(false); }
void Popup_RatingFeedback::OnClick_Discord() { gameObject()->SetActive(false); }

}  // namespace game
