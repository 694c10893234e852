/*
 * Turns live objects into screen rectangles and lays highlight pieces over them. Frame and
 * FrameAll ask ScreenRect for each target, join the answers with Union and hand the total to Lay,
 * while Cover reads a widget's rectangle directly. Live and Named find targets by path or name
 * among what is active at that moment. No position is kept, so a piece stays where it was laid
 * until it is laid again.
 */
#include "game/tutorial/Tutorial_AreaPieces.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "game/core/UIManager.h"

namespace game {

using engine::GameObject;
using engine::Rect;

namespace {

// Smaller than this, a widget is a holder its children lay out.
constexpr float kHolderSize = 24.0f;

Rect Union(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  // Spans 10 to 30 and 25 to 55 give left 10, right 55 and so a width of 45; a gap between the two
  // is covered as well.
  const float right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}

// Declared ahead because it and ScreenRect call each other down the hierarchy.
std::optional<Rect> ChildrenRect(GameObject* target);

// Where a shown target stands on screen: a widget's rectangle, a world object's collider as the main
// camera sees it, else what its shown children cover together.
std::optional<Rect> ScreenRect(GameObject* target) {
  if (!target || !target->activeInHierarchy()) return std::nullopt;
  if (auto* rect = engine::RectTransform::Of(target->transform())) {
    const Rect r = rect->worldRect();
    // Both sides must reach 24: a widget of 300 by 10 counts as a holder and yields no rectangle
    // without shown children.
    if (r.width >= kHolderSize && r.height >= kHolderSize) return r;
    return ChildrenRect(target);
  }
  engine::Camera* camera = engine::Camera::main();
  auto* box = target->GetComponent<engine::BoxCollider>();
  if (camera && box) {
    const engine::Vector3 scale = target->transform()->lossyScale();
    // Width and height only, with no depth or rotation: a size of 2 at scale 1.5 reaches 1.5
    // either way from the centre.
    const engine::Vector3 half{box->size.x * scale.x * 0.5f, box->size.y * scale.y * 0.5f, 0.0f};
    const engine::Vector3 centre = box->worldCenter();
    const engine::Vector3 low = camera->WorldToScreenPoint(centre - half);
    const engine::Vector3 high = camera->WorldToScreenPoint(centre + half);
    // The corners may come out swapped, as with a negative scale; min and abs keep the size from
    // going negative.
    return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
  }
  return ChildrenRect(target);
}

std::optional<Rect> ChildrenRect(GameObject* target) {
  std::optional<Rect> all;
  for (int i = 0; i < target->transform()->childCount(); ++i) {
    const std::optional<Rect> r = ScreenRect(target->transform()->GetChild(i)->gameObject());
    if (r) all = all ? Union(*all, *r) : *r;
  }
  return all;
}

void Lay(GameObject* piece, const Rect& r, float margin) {
  if (auto* frame = engine::RectTransform::Of(piece->transform()))
    frame->setSizeDelta({r.width + 2.0f * margin, r.height + 2.0f * margin});
  // A piece without a RectTransform is moved here but keeps its size.
  const engine::Vector2 c = r.center();
  piece->transform()->setPosition({c.x, c.y, 0.0f});
}

}  // namespace

void Tutorial_AreaPieces::HideAll() {
  for (GameObject* piece : Pieces())
    if (piece) piece->SetActive(false);
}

void Tutorial_AreaPieces::Show(GameObject* piece) {
  if (piece) piece->SetActive(true);
}

bool Tutorial_AreaPieces::Frame(GameObject* piece, GameObject* target, float margin) { return FrameAll(piece, {target}, margin); }

bool Tutorial_AreaPieces::FrameAll(GameObject* piece, std::initializer_list<GameObject*> targets, float margin) {
  if (!piece) return false;
  std::optional<Rect> all;
  for (GameObject* target : targets) {
    const std::optional<Rect> r = ScreenRect(target);
    if (r) all = all ? Union(*all, *r) : *r;
  }
  // One shown target is enough; with none, a piece left on by an earlier call is hidden again.
  piece->SetActive(all.has_value());
  if (all) Lay(piece, *all, margin);
  return all.has_value();
}

void Tutorial_AreaPieces::Cover(GameObject* piece, GameObject* target) {
  if (!piece) return;
  piece->SetActive(true);
  // With no target, or one that is no widget, the piece still shows, at its last place and size.
  auto* rect = target ? engine::RectTransform::Of(target->transform()) : nullptr;
  if (rect) Lay(piece, rect->worldRect(), 0.0f);
}

void Tutorial_AreaPieces::Put(GameObject* piece, engine::Vector3 point) {
  if (!piece) return;
  piece->SetActive(true);
  piece->transform()->setPosition({point.x, point.y, 0.0f});
}

GameObject* Tutorial_AreaPieces::Live(const char* path) {
  UIManager* ui = UIManager::instance();
  if (!ui) return nullptr;
  engine::Transform* found = ui->transform()->Find(path);
  GameObject* go = found ? found->gameObject() : nullptr;
  return go && go->activeInHierarchy() ? go : nullptr;
}

GameObject* Tutorial_AreaPieces::Named(GameObject* root, const char* name) {
  if (!root || !root->activeInHierarchy()) return nullptr;
  for (int i = 0; i < root->transform()->childCount(); ++i) {
    GameObject* child = root->transform()->GetChild(i)->gameObject();
    // Skips a hidden child with all below it, so a shown namesake further on can still be found.
    if (!child->activeSelf()) continue;
    if (child->name() == name) return child;
    if (GameObject* found = Named(child, name)) return found;
  }
  return nullptr;
}

GameObject* Tutorial_AreaPieces::Named(const char* screen, const char* name) { return Named(Live(screen), name); }

}  // namespace game
