/*
 * Runs a star rating card with a feedback view laid over it. Layout builds both and wires the
 * buttons; Display_Rating resets them for an opening. A tapped star reports its index to
 * Set_Rating, which stores the count that OnClick_Confirm later uses to choose between the
 * feedback view and the store page.
 */
#include "game/popup/Popup_Rating.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameSettings.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/Popup_RatingFeedback.h"
#include "game/popup/Popup_Rating_Star.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Popup_Rating* Popup_Rating::Layout(GameObject* parent) {
  engine::Image* card = UiBuilder::CreatePanel(parent, "Popup_Rating", {900.0f, 760.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f});
  GameObject* go = card->gameObject();
  auto* p = go->AddComponent<Popup_Rating>();
  p->m_title = UiBuilder::CreateText(go, "Title", "", 44, engine::TextAnchor::MiddleCenter, {820.0f, 160.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_title.get()), {0.5f, 1.0f}, {0.0f, -130.0f});
  // Five stars are centred on the card, 150 units apart: i = 0 lands at x = -300, i = 2 at 0 and i
  // = 4 at 300.
  for (int i = 0; i < 5; ++i) {
    engine::Image* bg = UiBuilder::CreatePanel(go, "Star" + std::to_string(i + 1), {130.0f, 130.0f}, engine::Color{0.85f, 0.84f, 0.8f, 1.0f});
    UiBuilder::Place(UiBuilder::RectOf(bg), {0.5f, 0.5f}, {(static_cast<float>(i) - 2.0f) * 150.0f, 20.0f});
    auto* star = bg->gameObject()->AddComponent<Popup_Rating_Star>();
    star->m_rating = p;
    // Indices start at one, so a star's index is directly the rating it gives.
    star->m_index = i + 1;
    engine::Image* filled = UiBuilder::CreateImage(bg->gameObject(), "Star", engine::Color{1.0f, 0.81f, 0.29f, 1.0f}, {110.0f, 110.0f});
    // The gold star lies over the button's own image; if it took raycasts, it would catch the taps
    // meant for the button below.
    filled->raycastTarget = false;
    // A drawn empty star the player taps, the gold one over it once chosen.
    if (FramePicture::Dress(bg, "star_empty") && FramePicture::Dress(filled, "star_full")) {
      // Runs only when both Dress calls return true. The gold star then grows from 110 to 130, the
      // size of the empty one, so that it covers it fully.
      bg->type = filled->type = engine::Image::Type::Simple;
      UiBuilder::RectOf(filled)->setSizeDelta({130.0f, 130.0f});
    }
    // Only the gold child is switched by the rating. The background holding the button stays
    // active, so an unlit star can still be tapped.
    star->m_star = filled->gameObject();
    bg->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([star] { star->OnClick_Star(); });
    p->m_stars.emplace_back(star);
  }
  ButtonPopup* confirm = ButtonPopup::Layout(go, "Confirm", {420.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(confirm), {0.5f, 0.0f}, {0.0f, 110.0f});
  confirm->onClick.AddListener([p] { p->OnClick_Confirm(); });
  p->m_button = confirm;

  // The feedback view has the card's full size and is added after the other children, so it covers
  // the stars and the confirm button while shown.
  engine::Image* fb = UiBuilder::CreatePanel(go, "Feedback", {900.0f, 760.0f}, engine::Color{0.98f, 0.95f, 0.9f, 1.0f});
  auto* feedback = fb->gameObject()->AddComponent<Popup_RatingFeedback>();
  feedback->m_title = UiBuilder::CreateText(fb->gameObject(), "Title", "", 40, engine::TextAnchor::MiddleCenter, {820.0f, 200.0f});
  UiBuilder::Place(UiBuilder::RectOf(feedback->m_title.get()), {0.5f, 1.0f}, {0.0f, -150.0f});
  auto service = [fb](const char* name, float x) {
    engine::Button* b = UiBuilder::CreateButton(fb->gameObject(), name, "", {340.0f, 120.0f});
    UiBuilder::Place(UiBuilder::RectOf(b), {0.5f, 0.5f}, {x, -60.0f});
    return b;
  };
  engine::Button* facebook = service("Facebook", -190.0f);
  engine::Button* discord = service("Discord", 190.0f);
  // The buttons are created with empty labels; these references let Display_Feedback fill them in.
  feedback->m_feedback_facebook = facebook->gameObject()->GetComponentInChildren<engine::Text>(true);
  feedback->m_feedback_discord = discord->gameObject()->GetComponentInChildren<engine::Text>(true);
  facebook->onClick.AddListener([feedback] { feedback->OnClick_Fackbook(); });
  discord->onClick.AddListener([feedback] { feedback->OnClick_Discord(); });
  engine::Button* back = UiBuilder::CreateButton(fb->gameObject(), "Back", "<", {100.0f, 100.0f});
  UiBuilder::Place(UiBuilder::RectOf(back), {0.0f, 1.0f}, {70.0f, -70.0f});
  back->onClick.AddListener([feedback] { feedback->OnClick_Back(); });
  fb->gameObject()->SetActive(false);
  p->m_feedback = feedback;
  go->SetActive(false);
  return p;
}

// Hides the feedback view first, since an earlier opening may have left it up. The rating starts
// at five, so confirming without touching a star takes the store page path.
void Popup_Rating::Display_Rating() {
  m_feedback->gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  m_title->text = PopupCalls::Text("system_0440");
  Set_Rating(5);
  m_button->Initiate(PopupCalls::Text("system_0267"), "", "button_normal", "");
}

// Lights the first count stars: for 3, positions 0 to 2 are on and 3 and 4 are off. The count is
// stored as given, without clamping.
void Popup_Rating::Set_Rating(int count) {
  m_currentCount = count;
  for (size_t i = 0; i < m_stars.size(); ++i)
    if (m_stars[i] && m_stars[i]->m_star) m_stars[i]->m_star->SetActive(static_cast<int>(i) < count);
}

std::string Popup_Rating::StorePage() {
  return GameSettings::GetString("store_page_link", "https://play.google.com/store/apps/details?id=") +
         GameSettings::GetString("package_id", "com.teashop.game");
}

void Popup_Rating::OnClick_Confirm() {
  // Three stars or fewer lead to the feedback view, four or more to the store page. In the
  // feedback case the card stays open underneath, so hiding the view returns the player to the
  // same rating.
  if (m_currentCount < 4) {
    m_feedback->Display_Feedback();
    return;
  }
  engine::Log::Info("Popup_Rating: " + std::to_string(m_currentCount) + " stars, store page");
  engine::Application::OpenURL(StorePage());
  PopupCalls::CloseAll();
  // The manager may not own this popup yet; it closes with the others in any case.
  gameObject()->SetActive(false);
}

}  // namespace game
