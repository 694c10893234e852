// The orthographic camera the world is seen through: converts world, viewport and screen points.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/world/Ray.h"

namespace engine {

// Screen points are those of the logical 1080 x 1920 screen, origin lower left, y up. Viewport points
// run 0..1 over the view. The camera looks along +z from its position; its rotation is not used.
class Camera : public Cloneable<Camera> {
 public:
  static constexpr float kScreenWidth = 1080.0f;
  static constexpr float kScreenHeight = 1920.0f;

  // Half the view height in world units.
  float orthographicSize = 9.6f;
  // Rays start on this plane in front of the camera, as the original engine casts them.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

  // First active, enabled camera tagged "MainCamera"; else the first active, enabled camera; else none.
  // Kept until a camera is enabled or disabled or the hierarchy changes.
  static Camera* main();
  ~Camera() override;
  // An enabled camera on an active object is on the roster main() reads.
  void OnEnable() override;
  void OnDisable() override;

  // The usual scene camera: an object tagged "MainCamera" at (0, 0, -10) with a camera on it.
  static Camera* CreateMain(std::string name = "Main Camera");

  float aspect() const { return kScreenWidth / kScreenHeight; }
  // Half the view width in world units.
  float halfWidth() const { return orthographicSize * aspect(); }
  // Screen points per world unit.
  float pixelsPerUnit() const { return kScreenHeight / (2.0f * orthographicSize); }
  // What the camera sees, in world units.
  Rect ViewRect() const;

  // The z of a screen or viewport point is the distance in front of the camera.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  static Vector3 ScreenToViewportPoint(Vector3 screen);
  static Vector3 ViewportToScreenPoint(Vector3 viewport);
  // A ray from the near plane through the screen point, along the view.
  Ray ScreenPointToRay(Vector2 screen) const;
  Ray ViewportPointToRay(Vector2 viewport) const;
};

}  // namespace engine
