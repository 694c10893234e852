#include "game/popup/PopupToast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

using engine::UiBuilder;

namespace {
// Low on the screen, below every popup window and above the shops' and lists' bottom buttons, so a
// toast hides no title, tab or button it may be answering; two lines fit.
const engine::Vector2 kSize{920.0f, 110.0f};
constexpr float kCentreY = -690.0f;
}  // namespace

PopupToast* PopupToast::Layout(engine::GameObject* parent) {
  engine::Image* band = UiBuilder::CreatePanel(parent, "PopupToast", kSize, engine::Color{0.16f, 0.11f, 0.08f, 0.86f});
  band->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(band), {0.5f, 0.5f}, {0.0f, kCentreY});
  engine::Text* text = UiBuilder::CreateText(band->gameObject(), "Text", "", 36, engine::TextAnchor::MiddleCenter, {860.0f, 100.0f});
  text->color = engine::Color::white();
  text->raycastTarget = false;
  auto* toast = band->gameObject()->AddComponent<PopupToast>();
  toast->m_vToastPos = band->transform()->localPosition();
  toast->m_text = text;
  toast->m_isBound = true;
  band->gameObject()->SetActive(false);
  return toast;
}

void PopupToast::Awake() {
  if (m_isBound) return;
  m_isBound = true;
  m_vToastPos = transform()->localPosition();
  m_text = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void PopupToast::Update() {
  m_fLastTime -= engine::Time::deltaTime();
  if (m_fLastTime <= 0.0f) gameObject()->SetActive(false);
}

void PopupToast::Initiate(const std::string& text, float seconds) {
  Awake();
  gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  if (m_text) m_text->text = text;
  m_fLastTime = seconds;
  transform()->setLocalPosition(m_vToastPos);
}

}  // namespace game
