#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

enum class Property { Min, Preferred, Flexible };

// The value one component gives for a property; false when it says nothing.
bool ReadProperty(Component* c, Property p, int axis, float& value, int& priority) {
  if (auto* e = dynamic_cast<ILayoutElement*>(c)) {
    switch (p) {
      case Property::Min: value = axis == 0 ? e->minWidth() : e->minHeight(); break;
      case Property::Preferred: value = axis == 0 ? e->preferredWidth() : e->preferredHeight(); break;
      case Property::Flexible: value = axis == 0 ? e->flexibleWidth() : e->flexibleHeight(); break;
    }
    priority = e->layoutPriority();
    return true;
  }
  // Texts and images measure their content: no minimum, no flexibility.
  if (auto* t = dynamic_cast<Text*>(c)) {
    priority = 0;
    switch (p) {
      case Property::Min: value = 0; break;
      case Property::Preferred: value = axis == 0 ? t->preferredWidth() : t->preferredHeight(); break;
      case Property::Flexible: value = -1; break;
    }
    return true;
  }
  if (auto* img = dynamic_cast<Image*>(c)) {
    priority = 0;
    switch (p) {
      case Property::Min: value = 0; break;
      case Property::Preferred: value = img->sprite ? (axis == 0 ? img->sprite->size.x : img->sprite->size.y) : 0; break;
      case Property::Flexible: value = -1; break;
    }
    return true;
  }
  return false;
}

float GetLayoutProperty(const RectTransform* rect, Property p, int axis, float defaultValue) {
  if (!rect) return 0;
  float result = defaultValue;
  int maxPriority = INT_MIN;
  for (const auto& owned : rect->gameObject()->components()) {
    Component* c = owned.get();
    if (!c->isActiveAndEnabled()) continue;
    float value;
    int priority;
    if (!ReadProperty(c, p, axis, value, priority) || value < 0) continue;
    if (priority > maxPriority) {
      result = value;
      maxPriority = priority;
    } else if (priority == maxPriority && value > result) {
      result = value;
    }
  }
  return result;
}

bool HasEnabledGroup(const GameObject* go) {
  auto* g = go->GetComponent<LayoutGroup>();
  return g && g->isActiveAndEnabled();
}

std::vector<Component*> EnabledOf(const RectTransform* rect, bool (*accept)(Component*)) {
  std::vector<Component*> out;
  for (const auto& owned : rect->gameObject()->components()) {
    if (owned->isActiveAndEnabled() && accept(owned.get())) out.push_back(owned.get());
  }
  return out;
}

bool IsElement(Component* c) { return dynamic_cast<ILayoutElement*>(c) != nullptr; }
bool IsController(Component* c) {
  return dynamic_cast<LayoutGroup*>(c) != nullptr || dynamic_cast<ContentSizeFitter*>(c) != nullptr;
}

// Children before parents: a group's sums need its children's sizes.
void Calculate(RectTransform* rect, int axis) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) return;
  auto elements = EnabledOf(rect, IsElement);
  // A subtree without a group on top lays itself out as its own root.
  if (elements.empty() && !rect->gameObject()->GetComponent<LayoutGroup>()) return;
  for (Transform* child : rect->children()) Calculate(dynamic_cast<RectTransform*>(child), axis);
  for (Component* c : elements) {
    auto* e = dynamic_cast<ILayoutElement*>(c);
    Engine::Guard(c, "layout", [&] {
      if (axis == 0) {
        e->CalculateLayoutInputHorizontal();
      } else {
        e->CalculateLayoutInputVertical();
      }
    });
  }
}

void Apply(Component* c, int axis) {
  Engine::Guard(c, "layout", [&] {
    if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) {
      axis == 0 ? f->SetLayoutHorizontal() : f->SetLayoutVertical();
    } else if (auto* g = dynamic_cast<LayoutGroup*>(c)) {
      axis == 0 ? g->SetLayoutHorizontal() : g->SetLayoutVertical();
    }
  });
}

// Parents before children: a group places its children inside the size it was given.
void Control(RectTransform* rect, int axis) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) return;
  auto controllers = EnabledOf(rect, IsController);
  if (controllers.empty()) return;
  // A fitter changes its own rectangle, which the groups on the same object then fill.
  for (Component* c : controllers) {
    if (dynamic_cast<ContentSizeFitter*>(c)) Apply(c, axis);
  }
  for (Component* c : controllers) {
    if (!dynamic_cast<ContentSizeFitter*>(c)) Apply(c, axis);
  }
  for (Transform* child : rect->children()) Control(dynamic_cast<RectTransform*>(child), axis);
}

int Depth(const Transform* t) {
  int d = 0;
  for (; t->parent(); t = t->parent()) ++d;
  return d;
}

}  // namespace

LayoutRebuilder::~LayoutRebuilder() {
  if (Engine* e = Engine::TryGet(); e && hookId_) e->RemoveHook(hookId_);
}

LayoutRebuilder* LayoutRebuilder::Instance() {
  Engine* e = Engine::TryGet();
  if (!e) return nullptr;
  auto& self = e->Service<LayoutRebuilder>();
  if (!self.hookId_) {
    LayoutRebuilder* raw = &self;
    self.hookId_ = e->AddHook(FramePhase::LateUpdate, [raw] { raw->RunPass(); }, 100);
  }
  return &self;
}

float LayoutRebuilder::GetMinSize(const RectTransform* rect, int axis) {
  return GetLayoutProperty(rect, Property::Min, axis, 0);
}

float LayoutRebuilder::GetPreferredSize(const RectTransform* rect, int axis) {
  return std::max(GetLayoutProperty(rect, Property::Min, axis, 0),
                  GetLayoutProperty(rect, Property::Preferred, axis, 0));
}

float LayoutRebuilder::GetFlexibleSize(const RectTransform* rect, int axis) {
  return GetLayoutProperty(rect, Property::Flexible, axis, 0);
}

bool LayoutRebuilder::IgnoresLayout(const RectTransform* rect) {
  for (LayoutElement* e : rect->gameObject()->GetComponents<LayoutElement>()) {
    if (e->enabled() && e->ignoreLayout()) return true;
  }
  return false;
}

void LayoutRebuilder::Register(Component* layoutComponent) {
  LayoutRebuilder* self = Instance();
  if (!self) return;
  for (const auto& r : self->components_) {
    if (r.get() == layoutComponent) return;
  }
  self->components_.emplace_back(layoutComponent);
}

void LayoutRebuilder::Unregister(Component* layoutComponent) {
  Engine* e = Engine::TryGet();
  if (!e) return;
  auto& list = e->Service<LayoutRebuilder>().components_;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const Ref<Component>& r) { return !r || r.get() == layoutComponent; }),
             list.end());
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
  Calculate(root, 0);
  Control(root, 0);
  Calculate(root, 1);
  Control(root, 1);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect) Rebuild(rect);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect) return;
  LayoutRebuilder* self = Instance();
  if (!self) return;
  // The root is the highest object up a chain of groups: its sizes depend on everything below.
  Transform* root = rect;
  while (root->parent() && HasEnabledGroup(root->parent()->gameObject())) root = root->parent();
  self->marked_.emplace_back(root->gameObject());
}

void LayoutRebuilder::UpdateLayouts() {
  if (LayoutRebuilder* self = Instance()) self->RunPass();
}

void LayoutRebuilder::RunPass() {
  std::vector<RectTransform*> roots;
  auto addRoot = [&](GameObject* go) {
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    if (!rect || !go->activeInHierarchy()) return;
    if (std::find(roots.begin(), roots.end(), rect) == roots.end()) roots.push_back(rect);
  };
  components_.erase(std::remove_if(components_.begin(), components_.end(), [](const Ref<Component>& r) { return !r; }),
                    components_.end());
  for (const auto& ref : components_) {
    Component* c = ref.get();
    if (!c->isActiveAndEnabled()) continue;
    Transform* parent = c->transform()->parent();
    // Under a group, the group's own pass reaches it.
    if (parent && HasEnabledGroup(parent->gameObject())) continue;
    addRoot(c->gameObject());
  }
  for (const auto& m : marked_) {
    if (m) addRoot(m.get());
  }
  marked_.clear();
  // Outer trees first: they may size the rectangles the inner ones fill.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
  for (RectTransform* root : roots) Rebuild(root);
}

}  // namespace engine
