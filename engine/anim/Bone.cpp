/*
 * Builds each bone's 2 x 2 matrix and position in skeleton space from its local pose, and works
 * backwards from a wanted skeleton-space value to the local pose that gives it. Both directions
 * start from ParentFrame, which reads the matrix the parent last worked out, so a parent has to be
 * updated before its children. The setters change only local fields and then run the forward step
 * again with the remembered root values.
 */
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
  rootScaleX_ = rootScaleX;
  rootScaleY_ = rootScaleY;
  rootOffset_ = rootOffset;
  const float r = rotation * kDegToRad;
  // The matrix columns are the turned and scaled local axes: (la, lc) for x and (lb, ld) for y.
  // Rotation 90 with scale 2, 1 gives about (0, 2) and (-1, 0).
  const float la = std::cos(r) * scaleX;
  const float lb = -std::sin(r) * scaleY;
  const float lc = std::sin(r) * scaleX;
  const float ld = std::cos(r) * scaleY;
  // The root's frame carries the skeleton's own scale, flip and offset.
  const Frame p = ParentFrame();
  worldX_ = p.a * x + p.b * y + p.origin.x;
  worldY_ = p.c * x + p.d * y + p.origin.y;
  a_ = p.a * la + p.b * lc;
  b_ = p.a * lb + p.b * ld;
  c_ = p.c * la + p.d * lc;
  d_ = p.c * lb + p.d * ld;
}

Bone::Frame Bone::ParentFrame() const {
  // Child bones get the root's scale and offset through the parent's matrix; using them here as
  // well would apply them twice.
  if (!parent_) return {rootScaleX_, 0.0f, 0.0f, rootScaleY_, rootOffset_};
  return {parent_->a_, parent_->b_, parent_->c_, parent_->d_, {parent_->worldX_, parent_->worldY_}};
}

namespace {

// The parent frame's inverse applied to a direction; a degenerate frame (a zero scale) leaves it.
Vector2 Unapply(const Bone::Frame& f, Vector2 v) {
  const float det = f.a * f.d - f.b * f.c;
  if (std::fabs(det) < 1e-12f) return v;
  return {(f.d * v.x - f.b * v.y) / det, (-f.c * v.x + f.a * v.y) / det};
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

void Bone::SetPositionSkeletonSpace(Vector2 p) {
  const Frame f = ParentFrame();
  // The origin comes off first because Unapply undoes only the 2 x 2 part.
  SetLocalPosition(Unapply(f, {p.x - f.origin.x, p.y - f.origin.y}));
  UpdateWorldTransform(rootScaleX_, rootScaleY_, rootOffset_);
}

void Bone::SetWorldRotation(float degrees) {
  const float r = degrees * kDegToRad;
  // Taking the wanted direction through the inverse also allows for a mirrored or unevenly scaled
  // parent, which subtracting the parent's angle would not.
  const Vector2 local = Unapply(ParentFrame(), {std::cos(r), std::sin(r)});
  rotation = std::atan2(local.y, local.x) / kDegToRad;
  if (scaleX < 0.0f) rotation += 180.0f;  // a mirrored x axis points the other way
  UpdateWorldTransform(rootScaleX_, rootScaleY_, rootOffset_);
}

void Bone::SetWorldScale(float worldScaleX, float worldScaleY) {
  const Frame f = ParentFrame();
  const float r = rotation * kDegToRad;
  // How much the parent stretches each of this bone's axes.
  const float alongX = Length({f.a * std::cos(r) + f.b * std::sin(r), f.c * std::cos(r) + f.d * std::sin(r)});
  const float alongY = Length({-f.a * std::sin(r) + f.b * std::cos(r), -f.c * std::sin(r) + f.d * std::cos(r)});
  // The present sign is kept, so a mirrored bone stays mirrored and the sign of the argument is
  // ignored: scaleX -1, stretch 2 and a wanted 3 give -1.5. An axis the parent flattens to almost
  // nothing keeps its scale, as there is nothing to divide by.
  if (alongX > 1e-6f) scaleX = std::copysign(worldScaleX / alongX, scaleX);
  if (alongY > 1e-6f) scaleY = std::copysign(worldScaleY / alongY, scaleY);
  UpdateWorldTransform(rootScaleX_, rootScaleY_, rootOffset_);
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
