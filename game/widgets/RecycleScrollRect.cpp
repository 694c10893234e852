/*
 * Assembles a scrolling list as a tray, a masked viewport and a content rect, then connects them
 * to the list component and stows the cell template inside it.
 */
#include "game/widgets/RecycleScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/widgets/FramePicture.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

RecycleScrollRect* RecycleScrollRect::Layout(GameObject* parent, const std::string& name, engine::Vector2 size,
                                             GameObject* cellPrefab, EScrollDir direction) {
  engine::Image* back = UiBuilder::CreateImage(parent, name, engine::Color{0.95f, 0.93f, 0.9f, 1.0f}, size);
  // The list's tray: the drawn card, its light colour kept (a screen may colour it its own way).
  FramePicture::Dress(back, "panel_card", back->color);
  GameObject* go = back->gameObject();
  engine::RectTransform* viewport = UiBuilder::CreateRect(go, "Viewport", size);
  UiBuilder::Fill(viewport);
  // Cells that scroll past the viewport's edge are cut off here.
  viewport->gameObject()->AddComponent<engine::RectMask2D>();
  engine::RectTransform* content = UiBuilder::CreateRect(viewport->gameObject(), "Content", size);
  // Anchors and pivot all sit at the upper left corner, so the content's position is measured from
  // there and a change of its size grows it right and down.
  content->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  content->setPivot({0.0f, 1.0f});
  auto* list = go->AddComponent<RecycleScrollRect>();
  list->setViewport(viewport);
  list->setContent(content);
  list->Direction = direction;
  list->movementType = engine::ScrollRect::MovementType::Clamped;
  if (cellPrefab) {
    cellPrefab->setName("CellPrefab");
    // The template hangs under the list itself, not under the content, so it is not among the
    // content's children. Passing false keeps its local placement.
    cellPrefab->transform()->SetParent(go->transform(), false);
    // The template stays inactive because it serves only as a pattern for cells; without a prefab
    // the list's CellPrefab is left as it was.
    cellPrefab->SetActive(false);
    list->CellPrefab = cellPrefab;
  }
  return list;
}

}  // namespace game
