#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
constexpr double kDoubleTapSeconds = 0.3;
constexpr int kInputHookOrder = 10;

GameObject* ParentObject(GameObject* go) {
  Transform* p = go->transform()->parent();
  return p ? p->gameObject() : nullptr;
}
}  // namespace

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Ensure() {
  Engine& engine = Engine::Get();
  EventSystem& es = engine.Service<EventSystem>();
  if (es.hookId_ == 0) {
    EventSystem* self = &es;
    es.hookId_ = engine.AddHook(FramePhase::Input, [self] { self->Process(); }, kInputHookOrder);
  }
  return es;
}

EventSystem* EventSystem::current() {
  if (!Engine::TryGet()) return nullptr;
  return &Ensure();
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<GameObject*> out;
  if (!Engine::TryGet()) return out;
  for (Graphic* g : Canvas::RaycastGraphics(screenPoint)) out.push_back(g->gameObject());
  return out;
}

namespace {

// The last cast of the pointer at the widgets. World objects held under the finger ask every frame
// whether a widget is over it; asked again in the same frame at the same point, with nothing made,
// moved in the hierarchy, turned on or off or destroyed since, the answer is the same, so the widgets
// are not walked again.
struct PointerCast {
  const Engine* engine = nullptr;
  int64_t frame = -1;
  uint64_t version = 0;
  Vector2 point{};
  bool over = false;
};

PointerCast& LastCast() {
  static PointerCast cast;  // the main thread's, as every widget is
  return cast;
}

bool CastStands(const Engine& engine, Vector2 point) {
  const PointerCast& c = LastCast();
  return c.engine == &engine && c.frame == Time::frameCount() && c.version == engine.hierarchyVersion() &&
         c.point.x == point.x && c.point.y == point.y;
}

void NoteCast(const Engine& engine, Vector2 point, bool over) {
  LastCast() = {&engine, Time::frameCount(), engine.hierarchyVersion(), point, over};
}

}  // namespace

std::vector<GameObject*> EventSystem::TopmostAt(const std::vector<Vector2>& screenPoints) {
  std::vector<GameObject*> out(screenPoints.size(), nullptr);
  const std::vector<Graphic*> all = Canvas::GraphicsInDrawOrder();
  for (size_t i = 0; i < screenPoints.size(); ++i) {
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      if ((*it)->raycastTarget && (*it)->Raycast(screenPoints[i])) {
        out[i] = (*it)->gameObject();
        break;
      }
    }
  }
  return out;
}

bool EventSystem::IsPointerOverGameObject() {
  Engine* engine = Engine::TryGet();
  if (!engine) return false;
  if (EventSystem* es = current(); es && es->pressOnWidget_) return true;
  const Vector2 point = engine->Service<Input>().position;
  if (CastStands(*engine, point)) return LastCast().over;
  const bool over = !Canvas::RaycastGraphics(point).empty();
  NoteCast(*engine, point, over);
  return over;
}

void EventSystem::FillData() {
  data_.pointerEnter = enter_.get();
  data_.pointerPress = press_.get();
  data_.rawPointerPress = rawPress_.get();
  data_.pointerClick = click_.get();
  data_.pointerDrag = drag_.get();
}

void EventSystem::Process() {
  const Input& in = Engine::Get().Service<Input>();
  if (!in.held && !in.up && !in.down) pressOnWidget_ = false;
  if (!enabled) return;
  data_.position = in.position;
  data_.delta = in.position - in.previousPosition;
  data_.button = 0;
  // A still pointer keeps what it is over: the raycast walks every widget, so it runs only when the
  // pointer acts, on the first frame, or when the object it was over went away or inactive.
  GameObject* hovered = enter_.get();
  bool lost = (hovered == nullptr && !hovered_.empty()) ||
              (hovered && (!hovered->activeInHierarchy() || hovered->destroyPending()));
  GameObject* over = hovered;
  if (in.down || in.moved || in.up || !raycastOnce_ || lost) {
    raycastOnce_ = true;
    std::vector<Graphic*> hits = Canvas::RaycastGraphics(in.position);
    over = hits.empty() ? nullptr : hits.front()->gameObject();
    NoteCast(Engine::Get(), in.position, over != nullptr);
  }
  data_.pointerCurrentRaycast = over;
  FillData();

  // The pointer reaches a widget before it presses it, and a release that ends a drag moves last,
  // so a swipe fed as move-then-release in one frame still drags rather than taps.
  ProcessMove(over);
  if (in.down) ProcessPress(over);
  if ((in.held || in.up) && in.moved && !in.down) ProcessDrag();
  if (in.up) ProcessRelease(over);
}

void EventSystem::ProcessPress(GameObject* over) {
  pressOnWidget_ = over != nullptr;
  data_.used = false;
  data_.eligibleForClick = true;
  data_.delta = {};
  data_.dragging = false;
  data_.useDragThreshold = true;
  data_.pressPosition = data_.position;

  // Pressing somewhere else drops the selection; a selectable pressed takes it in its handler.
  GameObject* selectable = nullptr;
  for (GameObject* g = over; g && !selectable; g = ParentObject(g)) {
    if (Selectable* s = g->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) selectable = g;
  }
  if (selectable != selected_.get()) selected_ = nullptr;

  GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  click_ = clickTarget;
  rawPress_ = over;
  FillData();
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      over, [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
  if (!pressed) pressed = clickTarget;

  double now = Time::unscaledTime();
  if (pressed && pressed == lastPress_.get() && now - data_.clickTime < kDoubleTapSeconds) {
    ++data_.clickCount;
  } else {
    data_.clickCount = 1;
  }
  data_.clickTime = static_cast<float>(now);
  press_ = pressed;
  lastPress_ = pressed;

  drag_ = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  FillData();
  if (drag_) {
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag_.get(), [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
  }
}

void EventSystem::ProcessDrag() {
  GameObject* dragTarget = drag_.get();
  if (!dragTarget) return;
  if (!data_.dragging) {
    Vector2 moved = data_.position - data_.pressPosition;
    bool start = !data_.useDragThreshold || moved.sqrMagnitude() >= pixelDragThreshold * pixelDragThreshold;
    if (!start) return;
    data_.dragging = true;
    // Once it drags, the press is a drag, never a tap.
    data_.eligibleForClick = false;
    ExecuteEvents::Execute<IBeginDragHandler>(dragTarget,
                                              [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
  }
  if (press_.get() && press_.get() != drag_.get()) {
    GameObject* pressed = press_.get();
    press_ = nullptr;
    rawPress_ = nullptr;
    FillData();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  }
  FillData();
  if (drag_) {
    ExecuteEvents::Execute<IDragHandler>(drag_.get(), [this](IDragHandler& h) { h.OnDrag(data_); });
  }
}

void EventSystem::ProcessRelease(GameObject* over) {
  FillData();
  if (GameObject* pressed = press_.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  }
  GameObject* clickHere = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  if (data_.eligibleForClick && click_.get() && click_.get() == clickHere) {
    ExecuteEvents::Execute<IPointerClickHandler>(clickHere,
                                                 [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  if (data_.dragging && drag_.get()) {
    ExecuteEvents::Execute<IEndDragHandler>(drag_.get(), [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
  }
  data_.eligibleForClick = false;
  data_.dragging = false;
  press_ = nullptr;
  rawPress_ = nullptr;
  click_ = nullptr;
  drag_ = nullptr;
  FillData();
}

void EventSystem::ProcessMove(GameObject* over) { HandleEnterExit(over); }

void EventSystem::HandleEnterExit(GameObject* newEnter) {
  if (newEnter == enter_.get() && (newEnter != nullptr || hovered_.empty())) return;
  std::vector<GameObject*> chain;
  for (GameObject* g = newEnter; g; g = ParentObject(g)) chain.push_back(g);
  auto inChain = [&chain](GameObject* g) { return std::find(chain.begin(), chain.end(), g) != chain.end(); };

  std::vector<Ref<GameObject>> old = std::move(hovered_);
  hovered_.clear();
  enter_ = newEnter;
  FillData();
  for (auto& ref : old) {
    GameObject* g = ref.get();
    if (!g || inChain(g)) continue;
    ExecuteEvents::Execute<IPointerExitHandler>(g, [this](IPointerExitHandler& h) { h.OnPointerExit(data_); });
  }
  for (GameObject* g : chain) {
    bool wasHovered = std::any_of(old.begin(), old.end(), [g](const Ref<GameObject>& r) { return r.get() == g; });
    hovered_.emplace_back(g);
    if (wasHovered) continue;
    ExecuteEvents::Execute<IPointerEnterHandler>(g, [this](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
  }
}

}  // namespace engine
