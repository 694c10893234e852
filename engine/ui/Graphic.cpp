/*
 * Works out how a widget's parents affect its drawing and hit testing. Both the group alpha and
 * the raycast climb the transform chain from the widget itself, so a component on the same object
 * counts as well as those above. Nothing found on the climb is stored here, so without a value set
 * by the canvas walk each call climbs again.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

float Graphic::groupAlpha() const {
  // A value of 0 or more replaces the climb, and a fully faded 0 counts; only a negative one means
  // none is set.
  if (walkGroupAlpha_ >= 0.0f) return walkGroupAlpha_;
  if (!CanvasGroup::AnyAlive()) return 1.0f;
  float alpha = 1.0f;
  for (const Transform* t = transform(); t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    bool stop = false;
    go->VisitComponents<CanvasGroup>([&](CanvasGroup* g) {
      if (!g->enabled()) return true;
      alpha *= g->alpha;
      // The climb stops after this object, not at once, so its other enabled groups still multiply
      // in: 0.5 and 0.5 give 0.25.
      stop = stop || g->ignoreParentGroups;
      return true;
    });
    if (stop) break;
  }
  return alpha;
}

Color Graphic::drawColor() const {
  Color c = color * rendererColor_;
  c.a *= groupAlpha();
  return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  const RectTransform* rt = rectTransform();
  if (!rt || !rt->ContainsWorldPoint(screenPoint)) return false;
  bool groupsHeard = true;  // false once a group ignoring its parents was passed
  for (const Transform* t = transform(); t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    bool lastLevel = false;
    for (const auto& c : go->components()) {
      if (!c->enabled()) continue;
      Component* comp = c.get();
      if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
        if (groupsHeard && !g->blocksRaycasts) return false;
        // Only groups further on are ignored; the climb continues because masks higher up must
        // still clip the hit.
        if (g->ignoreParentGroups) groupsHeard = false;
      } else if (dynamic_cast<Mask*>(comp) || dynamic_cast<RectMask2D*>(comp)) {
        // A mask's own graphic is not clipped by itself; its children are.
        if (go == gameObject()) continue;
        const auto* maskRect = RectTransform::Of(t);
        if (maskRect && !maskRect->ContainsWorldPoint(screenPoint)) return false;
      } else if (auto* cv = dynamic_cast<Canvas*>(comp)) {
        // A canvas that sorts itself is the last level that filters, as its own raycaster would.
        if (cv->overrideSorting) lastLevel = true;
      }
    }
    if (lastLevel) break;
  }
  return true;
}

}  // namespace engine
