/*
 * Keeps enabled cameras on a roster, picks the main one from it and converts points between world,
 * viewport and screen. The viewport is the middle step: world and screen conversions are chained
 * through it, and ViewRect gives its extent in the world. main() searches the roster only when its
 * cached answer no longer matches the state it was worked out from.
 */
#include "engine/world/Camera.h"

#include "engine/core/EnabledRoster.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

EnabledRoster<Camera>& Roster() {
  static EnabledRoster<Camera> roster;
  return roster;
}

// An untagged camera is only a fallback: the first usable one is remembered while the walk goes
// on, so a tagged camera later in scene order still wins.
Camera* FindMain() {
  Camera* first = nullptr;
  for (Camera* cam : Roster().InSceneOrder()) {
    GameObject* go = cam->gameObject();
    if (!go->activeInHierarchy() || go->destroyPending() || !cam->isActiveAndEnabled()) continue;
    if (go->CompareTag("MainCamera")) return cam;
    if (!first) first = cam;
  }
  return first;
}

// The last answer and what it was worked out from.
struct MainCache {
  Engine* engine = nullptr;
  uint64_t roster = 0;
  uint64_t hierarchy = 0;
  Camera* camera = nullptr;
};
MainCache g_main;

}  // namespace

Camera::~Camera() { Roster().Remove(this); }
void Camera::OnEnable() { Roster().Add(this); }
void Camera::OnDisable() { Roster().Remove(this); }

Camera* Camera::main() {
  Engine* engine = Engine::TryGet();
  if (!engine) return nullptr;
  // One differing value is enough to search again. A null answer is cached too, so a scene with no
  // camera is not searched on every call.
  if (g_main.engine != engine || g_main.roster != Roster().version() ||
      g_main.hierarchy != engine->hierarchyVersion()) {
    g_main = {engine, Roster().version(), engine->hierarchyVersion(), FindMain()};
  }
  return g_main.camera;
}

Camera* Camera::CreateMain(std::string name) {
  GameObject* go = GameObject::Create(std::move(name));
  go->setTag("MainCamera");
  go->transform()->setPosition({0.0f, 0.0f, -10.0f});
  return go->AddComponent<Camera>();
}

// With orthographicSize 9.6 the half width is 9.6 * 1080 / 1920 = 5.4, so a camera over the origin
// gets a Rect from (-5.4, -9.6), 10.8 wide and 19.2 high.
Rect Camera::ViewRect() const {
  Vector3 p = transform()->position();
  float hw = halfWidth();
  float hh = orthographicSize;
  return {p.x - hw, p.y - hh, 2.0f * hw, 2.0f * hh};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Rect view = ViewRect();
  Vector3 p = transform()->position();
  // orthographicSize must not be zero, as both sides of the view are divisors here.
  return {(world.x - view.x) / view.width, (world.y - view.y) / view.height, world.z - p.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Rect view = ViewRect();
  Vector3 p = transform()->position();
  return {view.x + viewport.x * view.width, view.y + viewport.y * view.height, p.z + viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) {
  return {screen.x / kScreenWidth, screen.y / kScreenHeight, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) {
  return {viewport.x * kScreenWidth, viewport.y * kScreenHeight, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  // The ray starts at the near plane, so distances along it are nearClipPlane shorter than those
  // from the camera.
  return {ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane}), {0.0f, 0.0f, 1.0f}};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
  return ViewportPointToRay({v.x, v.y});
}

}  // namespace engine
