#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/EnabledRoster.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetSwitches.h"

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

// How deep below a root canvas an opaque full-screen image is looked for: screens keep their
// backdrops near the top of their trees, and the search must stay cheaper than the walk it saves.
constexpr int kCoverSearchDepth = 3;
constexpr size_t kOffChain = static_cast<size_t>(-1);

// The canvas groups a walk has passed, multiplied as a graphic below would multiply them. Past two
// the order of the product can change its last bit, so the graphic then works it out itself.
struct Groups {
  float alpha = 1.0f;
  int count = 0;
  bool Known() const { return count <= 2; }
};

// Adds one object's enabled groups to those above it; a group that ignores its parents starts over.
Groups Fold(Groups above, const GameObject* go) {
  Groups own;
  bool restart = false;
  go->VisitComponents<CanvasGroup>([&](CanvasGroup* g) {
    if (!g->enabled()) return true;
    own.alpha *= g->alpha;
    ++own.count;
    restart = restart || g->ignoreParentGroups;
    return true;
  });
  if (own.count == 0) return above;
  if (restart) return own;
  return {above.alpha * own.alpha, above.count + own.count};
}

// The groups over a root canvas from the objects above it.
Groups GroupsAbove(const Transform* root) {
  std::vector<const GameObject*> above;
  for (const Transform* t = root->parent(); t; t = t->parent()) above.push_back(t->gameObject());
  Groups groups;
  for (auto it = above.rbegin(); it != above.rend(); ++it) groups = Fold(groups, *it);
  return groups;
}

// Whether a group below t ignores its parents, so a subtree faded out above it may still show.
bool RevivesBelow(const Transform* t) {
  for (const Transform* child : t->children()) {
    const GameObject* go = child->gameObject();
    if (!go->activeSelf()) continue;
    bool revives = false;
    go->VisitComponents<CanvasGroup>([&](CanvasGroup* g) {
      revives = g->enabled() && g->ignoreParentGroups;
      return !revives;
    });
    if (revives) return true;
    if (RevivesBelow(child)) return true;
  }
  return false;
}

Graphic* FirstEnabledGraphic(const GameObject* go) {
  Graphic* first = nullptr;
  go->VisitComponents<Graphic>([&](Graphic* g) {
    if (g->enabled()) first = g;
    return first == nullptr;
  });
  return first;
}

bool ClipsChildren(const GameObject* go) {
  const Mask* m = go->GetComponent<Mask>();
  const RectMask2D* r = go->GetComponent<RectMask2D>();
  return (m && m->enabled()) || (r && r->enabled());
}

// An image that paints every point of the screen with no see-through, so nothing drawn before it
// shows: a plain box in an opaque colour, unturned, over the whole screen.
bool CoversScreen(const GameObject* go) {
  const Graphic* graphic = FirstEnabledGraphic(go);
  if (!graphic || typeid(*graphic) != typeid(Image) || ClipsChildren(go)) return false;
  const auto* image = static_cast<const Image*>(graphic);
  if (image->type == Image::Type::Filled) return false;
  if (const Sprite* s = image->sprite.get()) {
    const bool square = s->shape == Sprite::Shape::Box || (s->shape == Sprite::Shape::RoundedBox && s->cornerRadius <= 0.5f);
    if (s->hasPicture() || !square || s->color.a < 1.0f || image->transform()->rotationZ() != 0.0f) return false;
  }
  if (image->drawColor().a < 1.0f) return false;
  // Cheap first: a box of a fixed size, at its scale and however turned, spans at most its two sides
  // together, and most widgets are far smaller than the screen.
  if (const RectTransform* rt = image->rectTransform(); rt && rt->anchorMin() == rt->anchorMax()) {
    const Vector3 scale = image->transform()->lossyScale();
    const float most = std::max(std::fabs(scale.x), std::fabs(scale.y));
    const Vector2 size = rt->sizeDelta();
    if ((std::fabs(size.x) + std::fabs(size.y)) * most < std::max(kScreenWidth, kScreenHeight)) return false;
  }
  const Rect r = image->drawRect();
  return r.x <= 0.0f && r.y <= 0.0f && r.xMax() >= kScreenWidth && r.yMax() >= kScreenHeight;
}

// Looks for the last covering image under t in drawing order; found becomes the chain from the root
// down to it.
bool LastCoverIn(Transform* t, bool isRoot, int depth, std::vector<Transform*>& path, std::vector<Transform*>& found) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf() || go->destroyPending()) return false;
  if (!isRoot) {
    if (Canvas* c = go->GetComponent<Canvas>(); c && (!c->enabled() || c->overrideSorting)) return false;
  }
  path.push_back(t);
  bool any = false;
  if (CoversScreen(go)) {
    found = path;
    any = true;
  }
  if (depth < kCoverSearchDepth && !ClipsChildren(go)) {
    for (Transform* child : t->children()) any = LastCoverIn(child, false, depth + 1, path, found) || any;
  }
  path.pop_back();
  return any;
}

// The topmost covering image among the roots: the index of its root, with chain from that root down
// to it; roots.size() when nothing covers the screen.
size_t FindCover(const std::vector<Canvas*>& roots, std::vector<Transform*>& chain) {
  std::vector<Transform*> path;
  for (size_t i = roots.size(); i-- > 0;) {
    if (LastCoverIn(roots[i]->transform(), true, 0, path, chain)) return i;
  }
  return roots.size();
}
}  // namespace

// One walk over a canvas tree, drawing on a painter or collecting graphics.
struct Canvas::Walker {
  Painter* painter = nullptr;
  std::vector<Graphic*>* out = nullptr;
  // Drawing: the chain from the root down to the image that covers the screen; what comes before the
  // image is hidden by it and not walked.
  const std::vector<Transform*>* cover = nullptr;

  // onChain: the index of t in the cover chain, or kOffChain.
  void Walk(Transform* t, bool isRoot, Groups groups, size_t onChain) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->destroyPending()) return;
    if (!isRoot) {
      if (Canvas* c = go->GetComponent<Canvas>()) {
        if (!c->enabled() || c->overrideSorting) return;  // hidden, or drawn in its own turn
      }
    }
    const bool drawOnly = painter && !out;
    if (drawOnly) {
      groups = Fold(groups, go);
      // Faded out: nothing below can show, unless a group there ignores this one.
      if (groups.alpha == 0.0f && !RevivesBelow(t)) return;
    }
    // An object above the covering image: its own graphic and its children before the chain are hidden.
    const bool underCover = onChain != kOffChain && onChain + 1 < cover->size();
    Graphic* graphic = FirstEnabledGraphic(go);
    bool clips = false;
    bool drawSelf = graphic != nullptr && !underCover;
    if (Mask* m = go->GetComponent<Mask>(); m && m->enabled() && graphic) {
      clips = true;
      drawSelf = drawSelf && m->showMaskGraphic;
    }
    if (RectMask2D* m = go->GetComponent<RectMask2D>(); m && m->enabled()) clips = true;

    if (graphic) {
      if (out) out->push_back(graphic);
      if (painter && drawSelf) Draw(graphic, groups);
    }
    auto* rt = RectTransform::Of(t);
    clips = clips && rt;
    if (clips && painter) painter->PushClip(rt->worldRect());
    const Transform* next = underCover ? (*cover)[onChain + 1] : nullptr;
    size_t i = 0;
    if (next) {
      const std::vector<Transform*>& kids = t->children();
      i = static_cast<size_t>(std::find(kids.begin(), kids.end(), next) - kids.begin());
    }
    // By index, reading the list afresh: a handler a collector runs from may change the tree.
    for (; i < t->children().size(); ++i) {
      Transform* child = t->children()[i];
      Walk(child, false, groups, child == next ? onChain + 1 : kOffChain);
    }
    if (clips && painter) painter->PopClip();
  }

  void Draw(Graphic* graphic, const Groups& groups) {
    graphic->walkGroupAlpha_ = painter && !out && groups.Known() ? groups.alpha : -1.0f;
    if (graphic->drawColor().a > 0.0f) {
      Engine::Guard(graphic, "OnDraw", [&] { graphic->OnDraw(*painter); });
    }
    graphic->walkGroupAlpha_ = -1.0f;
  }
};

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

Canvas::~Canvas() {
  Roster().Remove(this);
  WidgetSwitches::Note();
}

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

void Canvas::DrawAll(Painter& painter, const std::function<void()>& drawBelow) {
  const std::vector<Canvas*> roots = SortedRoots();
  std::vector<Transform*> chain;
  const size_t covered = FindCover(roots, chain);
  if (covered == roots.size() && drawBelow) drawBelow();
  Walker walker{&painter, nullptr, nullptr};
  for (size_t i = covered == roots.size() ? 0 : covered; i < roots.size(); ++i) {
    walker.cover = i == covered ? &chain : nullptr;
    walker.Walk(roots[i]->transform(), true, GroupsAbove(roots[i]->transform()), i == covered ? 0 : kOffChain);
  }
}

namespace {

// The last walk's graphics, kept while the tree, the widgets' components and the root canvases and their
// order all stand as they were: a moving finger casts at the widgets every frame.
struct DrawOrderCache {
  const Engine* engine = nullptr;
  uint64_t hierarchy = 0;
  uint64_t switches = 0;
  std::vector<std::pair<const Canvas*, int>> roots;
  std::vector<Graphic*> graphics;
};

DrawOrderCache& LastDrawOrder() {
  static DrawOrderCache cache;  // the main thread's, as every widget is
  return cache;
}

}  // namespace

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
  const std::vector<Canvas*> sorted = SortedRoots();
  Engine* engine = Engine::TryGet();
  if (!engine) return {};
  std::vector<std::pair<const Canvas*, int>> roots;
  roots.reserve(sorted.size());
  for (const Canvas* c : sorted) roots.emplace_back(c, c->sortingOrder);
  DrawOrderCache& cache = LastDrawOrder();
  if (cache.engine == engine && cache.hierarchy == engine->hierarchyVersion() &&
      cache.switches == WidgetSwitches::count() && cache.roots == roots) {
    return cache.graphics;
  }
  std::vector<Graphic*> out;
  Walker walker{nullptr, &out, nullptr};
  for (Canvas* c : sorted) walker.Walk(c->transform(), true, {}, kOffChain);
  cache = {engine, engine->hierarchyVersion(), WidgetSwitches::count(), std::move(roots), out};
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
