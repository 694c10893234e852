/*
 * In each input phase, finds the 3D object and the flat object under the pointer and turns what
 * changed into callbacks. Run casts one ray from the main camera against both kinds of collider,
 * and Send compares each hit with the pressed and hovered objects its channel remembers from
 * earlier frames.
 */
#include "engine/world/MouseEvents.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics.h"
#include "engine/world/Physics2D.h"
#include "engine/world/Rigidbody2D.h"

namespace engine {

namespace {

// Every component of the object hears the event, as a message to the object would reach them.
void Broadcast(GameObject* go, const char* name, void (Component::*callback)()) {
  if (!go) return;
  Ref<GameObject> life(go);
  // The targets are listed before the first call because a handler may add or destroy components,
  // which would upset a loop over the live list.
  std::vector<Ref<Component>> targets;
  for (const auto& c : go->components()) targets.emplace_back(c.get());
  for (const Ref<Component>& ref : targets) {
    if (!life) return;
    Component* c = ref.get();
    if (!c) continue;
    Engine::Guard(c, name, [c, callback] { (c->*callback)(); });
  }
}

}  // namespace

MouseEvents::MouseEvents() {
  hook_ = Engine::Get().AddHook(FramePhase::Input, [this] { Run(); }, kHookOrder);
}

MouseEvents::~MouseEvents() {
  if (Engine* engine = Engine::TryGet()) engine->RemoveHook(hook_);
}

void MouseEvents::Run() {
  const Input& input = Engine::Get().Service<Input>();
  GameObject* boxHit = nullptr;
  GameObject* flatHit = nullptr;
  // With no main camera both hits stay null, so hover ends and a release sends no click.
  if (Camera* cam = Camera::main()) {
    Ray ray = cam->ScreenPointToRay(input.position);
    // The ray starts at the near plane, so this ends it at the far plane: 1000 - 0.3 = 999.7 by
    // default.
    float reach = cam->farClipPlane - cam->nearClipPlane;
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, reach)) boxHit = hit.gameObject;
    if (RaycastHit2D flat = Physics2D::GetRayIntersection(ray, reach)) {
      Rigidbody2D* body = flat.collider->attachedRigidbody();
      // A collider moved by a body reports to the body's object, which may be a parent of its own.
      flatHit = body ? body->gameObject() : flat.gameObject;
    }
  }
  Send(boxes_, boxHit, input.down, input.held);
  Send(flats_, flatHit, input.down, input.held);
}

void MouseEvents::Send(Channel& channel, GameObject* hit, bool down, bool held) {
  Ref<GameObject> current(hit);
  if (down) {
    if (hit) {
      channel.pressed = hit;
      Broadcast(hit, "OnMouseDown", &Component::OnMouseDown);
    }
  } else if (!held) {
    if (GameObject* pressed = channel.pressed.get()) {
      channel.pressed.reset();
      // A click needs the release over the object that was pressed, and comes before its
      // OnMouseUp.
      if (pressed == current.get()) Broadcast(pressed, "OnMouseUpAsButton", &Component::OnMouseUpAsButton);
      Broadcast(pressed, "OnMouseUp", &Component::OnMouseUp);
    }
  } else if (GameObject* pressed = channel.pressed.get()) {
    Broadcast(pressed, "OnMouseDrag", &Component::OnMouseDrag);
  }
  if (channel.hovered.get() != current.get()) {
    GameObject* left = channel.hovered.get();
    // Stored before the calls below; current is read again after the exit handlers, since they may
    // destroy the object.
    channel.hovered = current;
    Broadcast(left, "OnMouseExit", &Component::OnMouseExit);
    Broadcast(current.get(), "OnMouseEnter", &Component::OnMouseEnter);
  }
}

}  // namespace engine
