#include "game/popup/PopupToast.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/popup/ToastKeepClear.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::UiBuilder;

namespace {
// Low on the screen: below every popup window and every screen's title and tabs, above the shops'
// bottom buttons; two lines fit.
const engine::Vector2 kSize{920.0f, 104.0f};
constexpr float kCentreY = -685.0f;
// Where the toast goes instead when a control shows under its place: the very bottom, a little below
// the middle, then above the middle, under the money panels, and last just above the middle (a screen
// that keeps its lines high and low, such as the runner's).
constexpr float kOtherPlaces[] = {-868.0f, -250.0f, 420.0f, 100.0f};

// Whether a control the player may press shows at the point: the topmost widget there belongs to an
// interactable button, toggle or field, unless that control spans the whole band (a backdrop).
// Every widget under the point counts, not only the topmost: a tutorial's tap catcher lies over the
// buttons it asks the player to press, and a toast must not hide those either.
// widgets: those that take rays and reach the band, gathered once for all the points (a ray cast walks
// every canvas's widgets, and the toast asks at a grid of points).
bool ControlAt(engine::Vector2 point, const engine::Rect& band, const std::vector<engine::Graphic*>& widgets) {
  for (engine::Graphic* widget : widgets) {
    if (!widget->Raycast(point)) continue;
    for (engine::Transform* t = widget->transform(); t; t = t->parent()) {
      const auto* control = t->gameObject()->GetComponent<engine::Selectable>();
      if (!control || !control->IsInteractable()) continue;
      const engine::Rect r = UiBuilder::RectOf(t->gameObject())->worldRect();
      const bool backdrop = r.xMin() <= band.xMin() && r.xMax() >= band.xMax() && r.yMin() <= band.yMin() && r.yMax() >= band.yMax();
      if (!backdrop) return true;
      break;
    }
  }
  return false;
}
}  // namespace

PopupToast* PopupToast::Layout(engine::GameObject* parent) {
  engine::Image* band = UiBuilder::CreatePanel(parent, "PopupToast", kSize, engine::Color{0.16f, 0.11f, 0.08f, 0.86f});
  // The drawn dark band, its round ends kept as it stretches.
  FramePicture::Dress(band, "toast_band");
  band->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(band), {0.5f, 0.5f}, {0.0f, kCentreY});
  engine::Text* text = UiBuilder::CreateText(band->gameObject(), "Text", "", 36, engine::TextAnchor::MiddleCenter, {860.0f, 96.0f});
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
  if (m_fLastTime <= 0.0f) {
    gameObject()->SetActive(false);
    return;
  }
  m_fRecheck -= engine::Time::deltaTime();
  if (m_fRecheck > 0.0f) return;
  m_fRecheck = kRecheckSeconds;
  if (Covers_Control()) Keep_Clear();
}

void PopupToast::Initiate(const std::string& text, float seconds) {
  Awake();
  gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  if (m_text) m_text->text = text;
  m_fLastTime = seconds;
  m_fRecheck = kRecheckSeconds;
  transform()->setLocalPosition(m_vToastPos);
  Keep_Clear();
}

bool PopupToast::Covers_Control() const {
  const engine::Rect band = UiBuilder::RectOf(gameObject())->worldRect();
  for (const engine::Rect& line : ToastKeepClear::ShownRects()) {
    if (band.Overlaps(line)) return true;
  }
  std::vector<engine::Graphic*> widgets;
  for (engine::Graphic* g : engine::Canvas::GraphicsInDrawOrder()) {
    const engine::RectTransform* rect = g->raycastTarget ? g->rectTransform() : nullptr;
    if (rect && rect->worldRect().Overlaps(band)) widgets.push_back(g);
  }
  // A grid of points over the band, its edges a little inside.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 9; ++col) {
      const engine::Vector2 point{band.xMin() + band.width * (0.05f + 0.1125f * static_cast<float>(col)),
                                  band.yMin() + band.height * (0.15f + 0.35f * static_cast<float>(row))};
      if (ControlAt(point, band, widgets)) return true;
    }
  }
  return false;
}

void PopupToast::Keep_Clear() {
  if (!Covers_Control()) return;
  for (float y : kOtherPlaces) {
    transform()->setLocalPosition({m_vToastPos.x, y, m_vToastPos.z});
    if (!Covers_Control()) return;
  }
  // Covered everywhere: the first place is as good as any.
  transform()->setLocalPosition(m_vToastPos);
}

}  // namespace game
