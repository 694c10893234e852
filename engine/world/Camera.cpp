#include "engine/world/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Camera* Camera::main() {
  Engine* engine = Engine::TryGet();
  if (!engine) return nullptr;
  Camera* first = nullptr;
  for (GameObject* go : engine->ObjectsInOrder()) {
    if (!go->activeInHierarchy() || go->destroyPending()) continue;
    for (Camera* cam : go->GetComponents<Camera>()) {
      if (!cam->enabled()) continue;
      if (go->CompareTag("MainCamera")) return cam;
      if (!first) first = cam;
    }
  }
  return first;
}

Camera* Camera::CreateMain(std::string name) {
  GameObject* go = GameObject::Create(std::move(name));
  go->setTag("MainCamera");
  go->transform()->setPosition({0.0f, 0.0f, -10.0f});
  return go->AddComponent<Camera>();
}

Rect Camera::ViewRect() const {
  Vector3 p = transform()->position();
  float hw = halfWidth();
  float hh = orthographicSize;
  return {p.x - hw, p.y - hh, 2.0f * hw, 2.0f * hh};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Rect view = ViewRect();
  Vector3 p = transform()->position();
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
  return {ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane}), {0.0f, 0.0f, 1.0f}};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
  return ViewportPointToRay({v.x, v.y});
}

}  // namespace engine
