/*
 * Keeps the object tree and turns local position, rotation and scale into world values on demand.
 * A local change marks the transform and those below it stale through Changed; the next read goes
 * through world(), where Refresh brings the parent up to date first and then combines the two. The
 * parent's child list, or the scene's root list, must agree with parent_, so SetParent edits them
 * together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Positive angles turn x towards y: (1, 0) by 90 degrees gives (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0.0f) return v;
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(r);
  float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// An empty path answers this transform. Among children of equal name the first is taken, with no
// going back: for 'A/B' a second A is not searched when the first has no B.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : t->children_) {
      if (child->gameObject()->name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

Transform& Transform::Require(std::string_view path) const {
  if (Transform* t = Find(path)) return *t;
  throw std::runtime_error("no child '" + std::string(path) + "' under '" + gameObject()->name() + "'");
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
  }
  const auto& roots = gameObject_->scene()->roots();
  auto it = std::find(roots.begin(), roots.end(), gameObject_);
  return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    parent_->TreeChanged();
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal, so index is the final place: moving A to 2 in A B C D gives B C A
    // D.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
  } else {
    Scene* scene = gameObject_->scene();
    scene->RemoveRoot(gameObject_);
    // AddRoot reads a negative index as append, so it is raised to 0 to mean first.
    scene->AddRoot(gameObject_, std::max(0, index));
  }
  Engine::Get().MarkStructureChanged();
  Engine::Get().NoteMoved();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as its own child, which makes SetParent refuse the object itself as parent
// too.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == other) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Engine: cannot parent '" + gameObject_->name() + "' under its own child");
    return;
  }
  // Read before the links change, since afterwards these values would be worked out from the new
  // parent.
  Vector3 worldPos = position();
  Vector3 worldScale = lossyScale();
  float worldRot = rotationZ();
  bool wasActive = gameObject_->activeInHierarchy();

  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
  } else {
    gameObject_->scene()->RemoveRoot(gameObject_);
  }
  if (parent_) parent_->TreeChanged();
  parent_ = parent;
  Changed();
  // Under a parent the object joins that parent's scene; as a root it stays in its own, or goes to
  // the active one if it has none.
  Scene* target = parent ? parent->gameObject()->scene() : gameObject_->scene();
  if (!parent && !target) target = Engine::Get().scenes().active();
  if (target != gameObject_->scene()) gameObject_->MoveToScene(target);
  if (parent) {
    parent->children_.push_back(this);
  } else {
    target->AddRoot(gameObject_);
  }

  if (worldPositionStays) {
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    // Division by a parent scale of 0 is impossible, so the world scale is then taken as the local
    // one. Otherwise a world scale of 2 under a parent scale of 4 gives 0.5.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
    setLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)});
    setLocalRotationZ(worldRot - (parent ? parent->rotationZ() : 0.0f));
    setPosition(worldPos);
  }
  gameObject_->RefreshActiveInHierarchy();
  if (parent_) parent_->TreeChanged();
  TreeChanged();
  Engine::Get().MarkStructureChanged();
  Engine::Get().NoteMoved();
  // Activation follows last, when links, scene and local values are settled.
  bool nowActive = gameObject_->activeInHierarchy();
  if (!wasActive && nowActive) {
    gameObject_->Activate();
  } else if (wasActive && !nowActive) {
    gameObject_->Deactivate();
  }
}

// Relies on a stale transform having nothing fresh below it. Refresh keeps this true by refreshing
// the parent before clearing stale_; a fresh child under a stale parent would miss later changes,
// because the early return stops them.
void Transform::Changed() {
  if (stale_) return;  // what lies below went with it already
  stale_ = true;
  for (Transform* child : children_) child->Changed();
}

void Transform::Refresh() const {
  // Also brings the parent's lossyScale_ and rotationZ_ up to date, which are read directly
  // further down.
  if (parent_) parent_->world();
  // The local map: scale, then the turn about z, then the local position.
  const Vector3 p = RefreshedLocalPosition();
  World local;
  if (localRotationZ_ == 0.0f) {
    local.a = localScale_.x;
    local.d = localScale_.y;
  } else {
    const float r = localRotationZ_ * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    local.a = cs * localScale_.x;
    local.b = -sn * localScale_.y;
    local.c = sn * localScale_.x;
    local.d = cs * localScale_.y;
  }
  local.tx = p.x;
  local.ty = p.y;
  local.sz = localScale_.z;
  local.tz = p.z;
  if (!parent_) {
    world_ = local;
    lossyScale_ = localScale_;
    rotationZ_ = localRotationZ_;
  } else {
    const World& up = parent_->world();
    world_.a = up.a * local.a + up.b * local.c;
    world_.b = up.a * local.b + up.b * local.d;
    world_.c = up.c * local.a + up.d * local.c;
    world_.d = up.c * local.b + up.d * local.d;
    world_.tx = up.a * local.tx + up.b * local.ty + up.tx;
    world_.ty = up.c * local.tx + up.d * local.ty + up.ty;
    world_.sz = up.sz * local.sz;
    world_.tz = up.sz * local.tz + up.tz;
    // Scales multiply per axis and angles add, apart from the matrix, which alone carries the skew
    // of a rotated child under uneven scale.
    lossyScale_ = Vector3::Scale(parent_->lossyScale_, localScale_);
    rotationZ_ = parent_->rotationZ_ + localRotationZ_;
  }
  stale_ = false;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return world().Apply(local); }

// Undoes the maps from the root down, at each level position, then rotation, then scale. For a
// root at (1, 0) with scale 2, world (5, 0) gives (2, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 v = Rotate(p - localPosition(), -localRotationZ_);
  // An axis scaled to 0 has no inverse and answers 0.
  auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vector3 Transform::position() const {
  const World& w = world();
  return {w.tx, w.ty, w.tz};
}

void Transform::setPosition(Vector3 p) { setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Vector3 Transform::lossyScale() const {
  world();
  return lossyScale_;
}

float Transform::rotationZ() const {
  world();
  return rotationZ_;
}

void Transform::CopyLocalFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localScale_ = other.localScale_;
  localRotationZ_ = other.localRotationZ_;
  Changed();
}

}  // namespace engine
