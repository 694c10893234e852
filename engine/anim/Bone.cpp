#include "engine/anim/Bone.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

void Bone::UpdateWorldTransform(float rootScaleX, float rootScaleY, Vector2 rootOffset) {
  const float r = rotation * kDegToRad;
  const float la = std::cos(r) * scaleX;
  const float lb = -std::sin(r) * scaleY;
  const float lc = std::sin(r) * scaleX;
  const float ld = std::cos(r) * scaleY;
  if (!parent_) {
    // The root carries the skeleton's own scale and flip.
    a_ = la * rootScaleX;
    b_ = lb * rootScaleX;
    c_ = lc * rootScaleY;
    d_ = ld * rootScaleY;
    worldX_ = x * rootScaleX + rootOffset.x;
    worldY_ = y * rootScaleY + rootOffset.y;
    return;
  }
  const Bone& p = *parent_;
  worldX_ = p.a_ * x + p.b_ * y + p.worldX_;
  worldY_ = p.c_ * x + p.d_ * y + p.worldY_;
  a_ = p.a_ * la + p.b_ * lc;
  b_ = p.a_ * lb + p.b_ * ld;
  c_ = p.c_ * la + p.d_ * lc;
  d_ = p.c_ * lb + p.d_ * ld;
}

float Bone::worldRotationX() const { return std::atan2(c_, a_) / kDegToRad; }
float Bone::worldScaleX() const { return std::sqrt(a_ * a_ + c_ * c_); }
float Bone::worldScaleY() const { return std::sqrt(b_ * b_ + d_ * d_); }

Vector2 Bone::LocalToWorld(Vector2 local) const {
  return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
}

Vector3 Bone::GetWorldPosition(const Transform* transform) const {
  const Vector3 local(worldX_, worldY_, 0.0f);
  return transform ? transform->TransformPoint(local) : local;
}

}  // namespace engine
