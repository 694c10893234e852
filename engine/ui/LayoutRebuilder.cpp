/*
 * Finds the layouts whose inputs changed and lays them out again in a LateUpdate hook or on
 * demand. Changes come in as noted rects and marked objects, or are found by RunPass comparing
 * stored keys; Resolve turns a noted rect into the roots of the layouts it touches, and Rebuild
 * measures and places each root. Reading a size records the rect, and SettleMeasured stores its
 * key and watches it, so a later change of its content is noticed. The lists hold bare
 * RectTransform pointers, so a rect has to pass through Forget before it is destroyed.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <functional>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/ComponentType.h"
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

using Part = RectTransform::LayoutPart;
using Role = LayoutRebuilder::Role;

// Passes a layout may need to settle sizes that depend on sizes it set; the rest waits a frame.
constexpr int kRounds = 4;

enum class Property { Min, Preferred, Flexible };

// Null and plain transforms both give null, so a parent or child can be passed in unchecked.
RectTransform* AsRect(Transform* t) { return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr; }
const RectTransform* AsRect(const Transform* t) {
  return t && t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
}

// The value one part gives for a property; false when it says nothing.
bool ReadProperty(const Part& part, Property p, int axis, float& value, int& priority) {
  // A part with the element interface is read through it, even if it is also a text or an image.
  // Negative values are passed on; GetLayoutProperty drops them.
  if (const ILayoutElement* e = part.element) {
    switch (p) {
      case Property::Min: value = axis == 0 ? e->minWidth() : e->minHeight(); break;
      case Property::Preferred: value = axis == 0 ? e->preferredWidth() : e->preferredHeight(); break;
      case Property::Flexible: value = axis == 0 ? e->flexibleWidth() : e->flexibleHeight(); break;
    }
    priority = e->layoutPriority();
    return true;
  }
  // Texts and images measure their content: no minimum, no flexibility.
  if (part.role & LayoutRebuilder::kText) {
    const auto* t = static_cast<const Text*>(part.component);
    priority = 0;
    switch (p) {
      case Property::Min: value = 0; break;
      case Property::Preferred: value = axis == 0 ? t->preferredWidth() : t->preferredHeight(); break;
      // Negative means no opinion, so a text never overrides the flexible size a layout element
      // gives.
      case Property::Flexible: value = -1; break;
    }
    return true;
  }
  if (part.role & LayoutRebuilder::kImage) {
    const auto* img = static_cast<const Image*>(part.component);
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

// The first mask picks parts with a size to read, the second those that set rectangles.
constexpr uint8_t kMeasured = LayoutRebuilder::kElement | LayoutRebuilder::kText | LayoutRebuilder::kImage;
constexpr uint8_t kController = LayoutRebuilder::kGroup | LayoutRebuilder::kFitter;

// The first group on the object, when it is on: the one that places the object's children.
bool HasEnabledGroup(const Transform* t) {
  const RectTransform* rect = AsRect(t);
  if (!rect) return false;
  for (const Part& part : rect->layoutParts()) {
    // A group about to be destroyed is passed over, so its replacement already counts. A disabled
    // group is not: it ends the search with false.
    if (!(part.role & LayoutRebuilder::kGroup) || part.component->destroyPending()) continue;
    return part.component->isActiveAndEnabled();
  }
  return false;
}

bool HasEnabledController(const RectTransform* rect) {
  for (const Part& part : rect->layoutParts()) {
    if ((part.role & kController) && part.component->isActiveAndEnabled()) return true;
  }
  return false;
}

// The highest object up the chain of groups from rect: its sizes depend on everything below it.
RectTransform* TopOfChain(RectTransform* rect) {
  // Climbs while the parent has an enabled group. For a row in a list in a panel, with groups on
  // the list and the panel, the result is the panel.
  RectTransform* top = rect;
  while (HasEnabledGroup(top->parent())) top = AsRect(top->parent());
  return top;
}

// Children before parents: a group's sums need its children's sizes.
void Calculate(RectTransform* rect, int axis) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) return;
  bool anyGroup = false;
  bool anyElement = false;
  for (const Part& part : rect->layoutParts()) {
    // A disabled group still lets the walk go down to the children, though its own sums are not
    // calculated below.
    if ((part.role & LayoutRebuilder::kGroup) && !part.component->destroyPending()) anyGroup = true;
    if (part.element && part.component->isActiveAndEnabled()) anyElement = true;
  }
  // A subtree without a group on top lays itself out as its own root.
  if (!anyElement && !anyGroup) return;
  for (Transform* child : rect->children()) Calculate(AsRect(child), axis);
  for (const Part& part : rect->layoutParts()) {
    ILayoutElement* e = part.element;
    if (!e || !part.component->isActiveAndEnabled()) continue;
    Engine::Guard(part.component, "layout", [&] {
      if (axis == 0) {
        e->CalculateLayoutInputHorizontal();
      } else {
        e->CalculateLayoutInputVertical();
      }
    });
  }
}

void Apply(const Part& part, int axis) {
  Engine::Guard(part.component, "layout", [&] {
    // RoleOf sets these bits after a checked cast, which is what the static casts rely on. A part
    // that is both fitter and group is applied as a fitter, and Control skips it among the groups.
    if (part.role & LayoutRebuilder::kFitter) {
      auto* f = static_cast<ContentSizeFitter*>(part.component);
      axis == 0 ? f->SetLayoutHorizontal() : f->SetLayoutVertical();
    } else {
      auto* g = static_cast<LayoutGroup*>(part.component);
      axis == 0 ? g->SetLayoutHorizontal() : g->SetLayoutVertical();
    }
  });
}

// Parents before children: a group places its children inside the size it was given.
void Control(RectTransform* rect, int axis) {
  // The walk ends at an object without an enabled group or fitter. Layouts further down are roots
  // of their own, which Resolve finds.
  if (!rect || !rect->gameObject()->activeInHierarchy() || !HasEnabledController(rect)) return;
  // A fitter changes its own rectangle, which the groups on the same object then fill. By index: a
  // layout callback may add parts.
  const auto& parts = rect->layoutParts();
  for (size_t i = 0; i < parts.size(); ++i) {
    if ((parts[i].role & LayoutRebuilder::kFitter) && parts[i].component->isActiveAndEnabled()) Apply(parts[i], axis);
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    const Part& part = parts[i];
    if ((part.role & LayoutRebuilder::kGroup) && !(part.role & LayoutRebuilder::kFitter) &&
        part.component->isActiveAndEnabled()) {
      Apply(part, axis);
    }
  }
  // The children come last because their own layouts fill the size just set on them.
  for (Transform* child : rect->children()) Control(AsRect(child), axis);
}

int Depth(const Transform* t) {
  int d = 0;
  for (; t->parent(); t = t->parent()) ++d;
  return d;
}

// The running hash also enters shifted, so the order of the values matters and not just the set of
// them.
uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2))) * 0x100000001b3ull; }
// Widened to 64 bits so that callers can shift a second float into the upper half and mix two at
// once.
uint64_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// What the sizes a layout read from rect came from: its texts, pictures and layout elements.
uint64_t MeasureKey(const RectTransform* rect) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const Part& part : rect->layoutParts()) {
    const Component* c = part.component;
    const bool on = c->isActiveAndEnabled();
    // The on state goes in even for a disabled part, so switching one on or off changes the key.
    // Its content is left out, since no size is read from it.
    h = Mix(h, on);
    if (!on) continue;
    if (part.role & LayoutRebuilder::kText) {
      const auto* t = static_cast<const Text*>(c);
      const TextStyle s = t->style();
      h = Mix(h, std::hash<std::string>{}(t->text));
      // The font size takes the low half and the switches single bits from 32 up, so they do not
      // overlap. A style field that affects the measured size has to be part of this key.
      h = Mix(h, static_cast<uint64_t>(s.fontSize) | (static_cast<uint64_t>(s.bold) << 32) |
                     (static_cast<uint64_t>(s.richText) << 33) | (static_cast<uint64_t>(s.wrap) << 34) |
                     (static_cast<uint64_t>(s.outline) << 35));
      h = Mix(h, Bits(s.lineSpacing) | (Bits(s.outlineWidth) << 32));
      h = Mix(h, std::hash<std::string>{}(s.material));
      // A wrapped text is as tall as its lines at the rectangle's width.
      if (s.wrap) h = Mix(h, Bits(rect->rect().width));
    }
    if (part.role & LayoutRebuilder::kImage) {
      const auto* img = static_cast<const Image*>(c);
      // The address tells one sprite from another; the size is added so that a resize of the same
      // sprite shows too.
      h = Mix(h, reinterpret_cast<uintptr_t>(img->sprite.get()));
      if (img->sprite) h = Mix(h, Bits(img->sprite->size.x) | (Bits(img->sprite->size.y) << 32));
    }
    if (part.role & LayoutRebuilder::kLayoutElement) {
      const auto* e = static_cast<const LayoutElement*>(c);
      h = Mix(h, Bits(e->minWidth()) | (Bits(e->minHeight()) << 32));
      h = Mix(h, Bits(e->preferredWidth()) | (Bits(e->preferredHeight()) << 32));
      h = Mix(h, Bits(e->flexibleWidth()) | (Bits(e->flexibleHeight()) << 32));
      // ignoreLayout belongs to the key because it decides whether the parent group lists this
      // rect at all.
      h = Mix(h, static_cast<uint64_t>(static_cast<uint32_t>(e->layoutPriority())) | (uint64_t{e->ignoreLayout()} << 32));
    }
  }
  return h;
}

// What a group or fitter was set to: a change of its settings lays its layout out again.
uint64_t SettingsKey(const Part& part) {
  if (part.role & LayoutRebuilder::kFitter) {
    const auto* f = static_cast<const ContentSizeFitter*>(part.component);
    // With fits numbered 0 to 2 the pairs give distinct keys from 1 to 9: fits 2 and 1 give 8. The
    // key is not 0, the value Register stores, so a new fitter counts as changed at its first
    // check.
    return 1 + static_cast<uint64_t>(f->horizontalFit) * 3 + static_cast<uint64_t>(f->verticalFit);
  }
  return static_cast<const LayoutGroup*>(part.component)->SettingsKey();
}

// The result points into the rect's part list, so it holds only until that list changes.
const Part* ControllerPart(const Component* c) {
  const RectTransform* rect = AsRect(c->transform());
  if (!rect) return nullptr;
  for (const Part& part : rect->layoutParts()) {
    if (part.component == c) return &part;
  }
  return nullptr;
}

}  // namespace

uint8_t LayoutRebuilder::RoleOf(Component* c) {
  // The roles come from the exact type alone, so each type's are worked out at its first component
  // (a screen adds thousands); main thread only, as every component is added there.
  static std::unordered_map<const std::type_info*, uint8_t> byType;
  // typeid on the dereferenced component gives its dynamic type, not Component.
  const std::type_info* type = &typeid(*c);
  if (auto known = byType.find(type); known != byType.end()) return known->second;
  // Roles add up: a LayoutElement has both kElement and kLayoutElement, a group both kElement and
  // kGroup.
  uint8_t role = 0;
  if (ComponentType::Cast<ILayoutElement>(c)) role |= kElement;
  if (ComponentType::Cast<LayoutGroup>(c)) role |= kGroup;
  if (ComponentType::Cast<ContentSizeFitter>(c)) role |= kFitter;
  if (ComponentType::Cast<Text>(c)) role |= kText;
  if (ComponentType::Cast<Image>(c)) role |= kImage;
  if (ComponentType::Cast<LayoutElement>(c)) role |= kLayoutElement;
  byType.emplace(type, role);
  return role;
}

LayoutRebuilder::~LayoutRebuilder() {
  // The hook holds a bare pointer to this service, so it must not outlive it.
  if (Engine* e = Engine::TryGet(); e && hookId_) e->RemoveHook(hookId_);
}

LayoutRebuilder* LayoutRebuilder::Instance() {
  Engine* e = Engine::TryGet();
  if (!e) return nullptr;
  auto& self = e->Service<LayoutRebuilder>();
  // A zero hookId_ means no hook yet, so repeated calls add just one.
  if (!self.hookId_) {
    LayoutRebuilder* raw = &self;
    self.hookId_ = e->AddHook(FramePhase::LateUpdate, [raw] { raw->RunPass(); }, 100);
  }
  return &self;
}

namespace {
float GetLayoutProperty(const RectTransform* rect, Property p, int axis, float defaultValue,
                        std::vector<RectTransform*>* measured) {
  if (!rect) return 0;
  // Recorded even when no part gives a value, so a rect that gains a text or a layout element
  // later is noticed as well. The cast is needed because SettleMeasured writes the key and the
  // slot into the rect.
  if (measured) measured->push_back(const_cast<RectTransform*>(rect));
  float result = defaultValue;
  int maxPriority = INT_MIN;
  for (const Part& part : rect->layoutParts()) {
    if (!(part.role & kMeasured) || !part.component->isActiveAndEnabled()) continue;
    float value;
    int priority;
    if (!ReadProperty(part, p, axis, value, priority) || value < 0) continue;
    // A text preferring 120 at priority 0 loses to a layout element asking for 80 at priority 1.
    // At equal priority the larger value wins, whatever the order of the parts.
    if (priority > maxPriority) {
      result = value;
      maxPriority = priority;
    } else if (priority == maxPriority && value > result) {
      result = value;
    }
  }
  return result;
}

// Null without an engine or service; sizes are then read without being recorded.
std::vector<RectTransform*>* MeasuredList() {
  Engine* e = Engine::TryGet();
  LayoutRebuilder* self = e ? e->FindService<LayoutRebuilder>() : nullptr;
  return self ? self->measuredList() : nullptr;
}
}  // namespace

float LayoutRebuilder::GetMinSize(const RectTransform* rect, int axis) {
  return GetLayoutProperty(rect, Property::Min, axis, 0, MeasuredList());
}

float LayoutRebuilder::GetPreferredSize(const RectTransform* rect, int axis) {
  std::vector<RectTransform*>* measured = MeasuredList();
  // Preferred never falls below min: a min of 50 with a preferred of 30 gives 50.
  return std::max(GetLayoutProperty(rect, Property::Min, axis, 0, measured),
                  GetLayoutProperty(rect, Property::Preferred, axis, 0, measured));
}

float LayoutRebuilder::GetFlexibleSize(const RectTransform* rect, int axis) {
  return GetLayoutProperty(rect, Property::Flexible, axis, 0, MeasuredList());
}

bool LayoutRebuilder::IgnoresLayout(const RectTransform* rect) {
  for (const Part& part : rect->layoutParts()) {
    if (!(part.role & kLayoutElement) || part.component->destroyPending()) continue;
    const auto* e = static_cast<const LayoutElement*>(part.component);
    // Only the component's own switch is asked here; LayoutGroup has already checked that the
    // object is active.
    if (e->enabled() && e->ignoreLayout()) return true;
  }
  return false;
}

void LayoutRebuilder::Register(Component* layoutComponent) {
  LayoutRebuilder* self = Instance();
  if (!self) return;
  // Noted before the search for an existing entry, so enabling a component that is already listed
  // still lays it out.
  NoteChanged(AsRect(layoutComponent->transform()));
  for (const auto& r : self->controllers_) {
    if (r.component.get() == layoutComponent) return;
  }
  self->controllers_.push_back({layoutComponent, 0});
}

void LayoutRebuilder::Unregister(Component* layoutComponent) {
  // Looked up directly because Instance would add the frame hook, which a component on its way out
  // has no use for.
  Engine* e = Engine::TryGet();
  LayoutRebuilder* self = e ? e->FindService<LayoutRebuilder>() : nullptr;
  if (!self) return;
  // The rect is noted so that the layout around it is worked out again without this component.
  NoteChanged(AsRect(layoutComponent->transform()));
  std::erase_if(self->controllers_, [&](const Controller& r) { return !r.component || r.component.get() == layoutComponent; });
}

// The x axis is finished for the whole tree before y is measured, because the height of a wrapped
// text depends on the width it was just given. Within an axis, Calculate goes from the children up
// and Control from the parent down.
void LayoutRebuilder::Rebuild(RectTransform* root) {
  Calculate(root, 0);
  Control(root, 0);
  Calculate(root, 1);
  Control(root, 1);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) return;
  Rebuild(rect);
  // Inside a pass the measured rects are left to RunPass, which settles them at the end of the
  // round.
  if (LayoutRebuilder* self = Instance(); self && !self->inPass_) self->SettleMeasured();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect) return;
  LayoutRebuilder* self = Instance();
  if (!self) return;
  // The top of the chain is worked out at this moment, not in the pass. The entry refers to the
  // object, and RunPass skips it if the object is gone by then.
  self->marked_.emplace_back(TopOfChain(rect)->gameObject());
}

void LayoutRebuilder::NoteChanged(RectTransform* rect) {
  // The flag keeps a rect in noted_ once however often it changes; RunPass clears it when it takes
  // the note.
  if (!rect || rect->layoutNoted_) return;
  LayoutRebuilder* self = Instance();
  if (!self) return;
  rect->layoutNoted_ = true;
  self->noted_.push_back(rect);
}

// Entries are set to null rather than erased: the positions in watched_ are the slots other rects
// hold, and the loops over these lists skip nulls.
void LayoutRebuilder::Forget(RectTransform* rect) {
  Engine* e = Engine::TryGet();
  LayoutRebuilder* self = e ? e->FindService<LayoutRebuilder>() : nullptr;
  if (!self) return;
  if (rect->layoutNoted_) std::replace(self->noted_.begin(), self->noted_.end(), rect, static_cast<RectTransform*>(nullptr));
  const auto slot = static_cast<size_t>(rect->watchSlot_);
  // The slot is used only if it still holds this very rect, so another rect's entry is not wiped.
  if (rect->watchSlot_ >= 0 && slot < self->watched_.size() && self->watched_[slot] == rect) self->watched_[slot] = nullptr;
  if (!self->measuredNow_.empty()) {
    std::replace(self->measuredNow_.begin(), self->measuredNow_.end(), rect, static_cast<RectTransform*>(nullptr));
  }
}

void LayoutRebuilder::UpdateLayouts() {
  if (LayoutRebuilder* self = Instance()) self->RunPass();
}

void LayoutRebuilder::Resolve(RectTransform* rect, std::vector<RectTransform*>& roots) {
  // The layout the rect stands in: its parent's group, or its own group or fitter, up the chain.
  if (HasEnabledGroup(rect->parent())) {
    // The parent's chain already covers the rect's own group or fitter, so one root is enough.
    roots.push_back(TopOfChain(AsRect(rect->parent())));
  } else if (HasEnabledController(rect)) {
    roots.push_back(TopOfChain(rect));
  }
  // The layouts inside it, whose room may have changed with it.
  if (!rect->gameObject()->activeInHierarchy()) return;
  std::vector<RectTransform*> stack(1, rect);
  while (!stack.empty()) {
    RectTransform* r = stack.back();
    stack.pop_back();
    // Inner layouts under the same chain give the same top several times; RunPass drops the
    // repeats.
    if (r != rect && HasEnabledController(r)) roots.push_back(TopOfChain(r));
    for (Transform* child : r->children()) {
      // activeSelf is enough, as the walk starts from an active rect and goes down through active
      // objects only.
      if (RectTransform* c = AsRect(child); c && c->gameObject()->activeSelf()) stack.push_back(c);
    }
  }
}

void LayoutRebuilder::Watch(RectTransform* rect) {
  if (rect->watchSlot_ >= 0) return;
  // The slot lets Forget find the entry without a search, so it has to match the position in
  // watched_.
  rect->watchSlot_ = static_cast<int32_t>(watched_.size());
  watched_.push_back(rect);
}

void LayoutRebuilder::SettleMeasured() {
  // Sorted only to bring repeats together; the order of the addresses means nothing.
  std::sort(measuredNow_.begin(), measuredNow_.end());
  measuredNow_.erase(std::unique(measuredNow_.begin(), measuredNow_.end()), measuredNow_.end());
  for (RectTransform* rect : measuredNow_) {
    if (!rect) continue;
    // Taken after the layout, so the key holds the width a wrapped text ended up with. Taken
    // earlier, it would differ at the next pass and cause a needless layout.
    rect->measuredKey_ = MeasureKey(rect);
    Watch(rect);
  }
  measuredNow_.clear();
}

void LayoutRebuilder::RunPass() {
  // A layout callback may ask for a pass of its own; it returns here and leaves the running one
  // undisturbed.
  if (inPass_) return;
  inPass_ = true;
  // A group or fitter whose own settings changed.
  std::erase_if(controllers_, [](const Controller& c) { return !c.component; });
  for (Controller& c : controllers_) {
    Component* component = c.component.get();
    // A component that is off keeps its old key, so a setting changed meanwhile is found once it
    // is on again.
    if (!component->isActiveAndEnabled()) continue;
    const Part* part = ControllerPart(component);
    if (!part) continue;
    const uint64_t key = SettingsKey(*part);
    if (key == c.settings) continue;
    c.settings = key;
    NoteChanged(AsRect(component->transform()));
  }
  // A measured rect whose texts, pictures or layout elements changed.
  size_t gone = 0;
  for (RectTransform* rect : watched_) {
    if (!rect) {
      ++gone;
      continue;
    }
    // Rects already noted need no hashing. Hidden ones keep their key and are compared when they
    // show again.
    if (rect->layoutNoted_ || !rect->gameObject()->activeInHierarchy()) continue;
    if (MeasureKey(rect) != rect->measuredKey_) NoteChanged(rect);
  }
  // Compacted only when more than half the entries are null: of 10, 6 gone triggers it and 5 do
  // not. The slots are renumbered because Forget indexes by them.
  if (gone > watched_.size() / 2) {
    std::erase(watched_, nullptr);
    for (size_t i = 0; i < watched_.size(); ++i) watched_[i]->watchSlot_ = static_cast<int32_t>(i);
  }

  std::vector<RectTransform*> roots;
  for (const auto& m : marked_) {
    if (GameObject* go = m.get()) {
      if (RectTransform* rect = AsRect(go->transform())) roots.push_back(rect);
    }
  }
  marked_.clear();
  std::vector<RectTransform*> done;
  lastRebuilds_ = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<RectTransform*> notes;
    // Swapped out so that notes made while this round lays out gather in an empty list for the
    // next one.
    notes.swap(noted_);
    for (RectTransform* rect : notes) {
      if (!rect) continue;
      // Cleared before any layout runs, so the rect can be noted again if this round changes it.
      rect->layoutNoted_ = false;
      Resolve(rect, roots);
    }
    // Each layout once a pass, and only while it shows: a hidden one is laid out when it is turned on.
    std::vector<RectTransform*> unique;
    for (RectTransform* r : roots) {
      if (r->layoutQueued_ || r->layoutDone_ || !r->gameObject()->activeInHierarchy()) continue;
      r->layoutQueued_ = true;
      unique.push_back(r);
    }
    // The queued flag only weeds out repeats within this round; layoutDone_ is what lasts for the
    // whole pass.
    for (RectTransform* r : unique) r->layoutQueued_ = false;
    roots.swap(unique);
    if (roots.empty()) break;
    // Outer trees first: they may size the rectangles the inner ones fill.
    std::vector<std::pair<int, RectTransform*>> byDepth;
    byDepth.reserve(roots.size());
    for (RectTransform* r : roots) byDepth.emplace_back(Depth(r), r);
    // Only depth is compared, and the stable sort keeps roots of equal depth in the order they
    // were found.
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, root] : byDepth) {
      Rebuild(root);
      root->layoutDone_ = true;
      done.push_back(root);
      ++lastRebuilds_;
    }
    roots.clear();
    // Settled after all roots of the round, so a rect measured by an outer tree and resized by an
    // inner one is keyed with its final size.
    SettleMeasured();
  }
  // Only rects laid out this pass are in done; none of them can have gone during it.
  for (RectTransform* r : done) r->layoutDone_ = false;
  inPass_ = false;
}

}  // namespace engine
