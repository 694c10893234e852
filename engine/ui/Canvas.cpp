#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/EnabledRoster.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kScreenWidth = 1080.0f;
constexpr float kScreenHeight = 1920.0f;

EnabledRoster<Canvas>& Roster() {
  static EnabledRoster<Canvas> roster;
  return roster;
}

Canvas* ParentCanvas(const Canvas* c) {
  Transform* p = c->transform()->parent();
  return p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

GameObject* Canvas::CreateRoot(std::string name, int sortingOrder) {
  GameObject* go = GameObject::Create(std::move(name), static_cast<Transform*>(nullptr), true);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->setPivot({0.5f, 0.5f});
  rt->setSizeDelta({kScreenWidth, kScreenHeight});
  rt->setAnchoredPosition({kScreenWidth * 0.5f, kScreenHeight * 0.5f});
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  return go;
}

Canvas::~Canvas() { Roster().Remove(this); }

void Canvas::Awake() { EventSystem::Ensure(); }
void Canvas::OnEnable() { Roster().Add(this); }
void Canvas::OnDisable() { Roster().Remove(this); }

bool Canvas::isRootCanvas() const { return overrideSorting || ParentCanvas(this) == nullptr; }

std::vector<Canvas*> Canvas::SortedRoots() {
  std::vector<Canvas*> roots;
  if (!Engine::TryGet()) return roots;
  for (Canvas* c : Roster().InSceneOrder()) {
    GameObject* go = c->gameObject();
    // The first canvas of an object speaks for it.
    if (go->destroyPending() || go->GetComponent<Canvas>() != c) continue;
    if (!c->enabled() || !go->activeInHierarchy() || !c->isRootCanvas()) continue;
    // A canvas under a disabled canvas shows nothing.
    bool hidden = false;
    for (Transform* p = go->transform()->parent(); p && !hidden; p = p->parent()) {
      if (Canvas* up = p->gameObject()->GetComponent<Canvas>(); up && !up->enabled()) hidden = true;
    }
    if (!hidden) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

void Canvas::Walk(Transform* t, Painter* painter, std::vector<Graphic*>* out, bool isRoot) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf() || go->destroyPending()) return;
  if (!isRoot) {
    if (Canvas* c = go->GetComponent<Canvas>()) {
      if (!c->enabled() || c->overrideSorting) return;  // hidden, or drawn in its own turn
    }
  }
  Graphic* graphic = nullptr;
  for (Graphic* g : go->GetComponents<Graphic>()) {
    if (g->enabled()) {
      graphic = g;
      break;
    }
  }
  bool clips = false;
  bool drawSelf = graphic != nullptr;
  if (Mask* m = go->GetComponent<Mask>(); m && m->enabled() && graphic) {
    clips = true;
    drawSelf = m->showMaskGraphic;
  }
  if (RectMask2D* m = go->GetComponent<RectMask2D>(); m && m->enabled()) clips = true;

  if (graphic) {
    if (out) out->push_back(graphic);
    if (painter && drawSelf && graphic->drawColor().a > 0.0f) {
      Engine::Guard(graphic, "OnDraw", [&] { graphic->OnDraw(*painter); });
    }
  }
  auto* rt = dynamic_cast<RectTransform*>(t);
  clips = clips && rt;
  if (clips && painter) painter->PushClip(rt->worldRect());
  // A copy: a draw call may not change the tree, but a collector may run from a handler that does.
  std::vector<Transform*> children = t->children();
  for (Transform* child : children) Walk(child, painter, out, false);
  if (clips && painter) painter->PopClip();
}

void Canvas::DrawAll(Painter& painter) {
  for (Canvas* c : SortedRoots()) Walk(c->transform(), &painter, nullptr, true);
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
  std::vector<Graphic*> out;
  for (Canvas* c : SortedRoots()) Walk(c->transform(), nullptr, &out, true);
  return out;
}

std::vector<Graphic*> Canvas::RaycastGraphics(Vector2 screenPoint) {
  std::vector<Graphic*> all = GraphicsInDrawOrder();
  std::vector<Graphic*> hits;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Graphic* g = *it;
    if (g->raycastTarget && g->Raycast(screenPoint)) hits.push_back(g);
  }
  return hits;
}

}  // namespace engine
