/*
 * Checks the pointer each frame, hiding the bar on release and showing it when a press lies inside
 * this object's rectangle.
 */
#include "game/widgets/HideScrollBar.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace game {

void HideScrollBar::RemapReferences(const engine::CloneMap& map) { _bar = map.Map(_bar.get()); }

void HideScrollBar::Start() { _rect = GetComponent<engine::RectTransform>(); }

void HideScrollBar::Update() {
  if (!_bar) return;
  if (engine::Input::touchCount() == 0 && !engine::Input::GetMouseButton(0)) {
    _bar->SetActive(false);
    return;
  }
  if (!_rect) return;
  auto corners = _rect->GetWorldCorners();  // bottom-left is the first, top-right the third
  engine::Vector2 p = engine::Input::mousePosition();
  // A press that slides outside changes nothing here, so a bar already shown stays until the
  // release.
  if (p.x >= corners[0].x && p.x <= corners[2].x && p.y >= corners[0].y && p.y <= corners[2].y) _bar->SetActive(true);
}

}  // namespace game
