/*
 * Moves the bodies at each fixed step, finds the overlapping colliders and turns changes in that
 * set into trigger messages; it also answers point and ray queries over the same collider list.
 * Step compares the contacts found now with contacts_, kept from the step before, to tell enter,
 * stay and exit apart. Handlers may switch off or destroy colliders in the middle of this, and
 * Unregister then edits contacts_ at once, so the sending loops check the contacts again before
 * each message.
 */
#include "engine/world/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Rigidbody2D.h"

namespace engine {

namespace {

Physics2D& World() { return Engine::Get().Service<Physics2D>(); }

// A collider with no body counts by itself; one with a body drops out of queries and contacts
// while the body is not simulated.
bool Usable(const Collider2D* c) {
  if (!c->isActiveAndEnabled() || c->gameObject()->destroyPending()) return false;
  Rigidbody2D* body = c->attachedRigidbody();
  return !body || body->simulated;
}

// Trigger messages reach every component of the collider's object and of its body's object, enabled
// or not, so a handler may turn a behaviour on.
void SendTrigger(Collider2D* self, Collider2D* other, const char* name,
                 void (Component::*callback)(Collider2D*)) {
  std::vector<GameObject*> objects{self->gameObject()};
  // The body's object is added only when it differs from the collider's own, or its components
  // would hear the message twice.
  if (Rigidbody2D* body = self->attachedRigidbody(); body && body->gameObject() != self->gameObject()) {
    objects.push_back(body->gameObject());
  }
  std::vector<Ref<Component>> targets;
  for (GameObject* go : objects) {
    for (const auto& c : go->components()) targets.emplace_back(c.get());
  }
  Ref<Collider2D> otherLife(other);
  for (const Ref<Component>& ref : targets) {
    Component* c = ref.get();
    // Checked before each call, since an earlier handler may have destroyed this component or the
    // other collider.
    if (!c || !otherLife) continue;
    Engine::Guard(c, name, [c, other, callback] { (c->*callback)(other); });
  }
}

}  // namespace

Physics2D::Physics2D() {
  hook_ = Engine::Get().AddHook(FramePhase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

Physics2D::~Physics2D() {
  if (Engine* engine = Engine::TryGet()) engine->RemoveHook(hook_);
}

Vector2 Physics2D::gravity() { return World().gravity_; }
void Physics2D::setGravity(Vector2 g) { World().gravity_ = g; }

void Physics2D::Register(Collider2D* collider) {
  if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}

void Physics2D::Register(Rigidbody2D* body) {
  if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
}

void Physics2D::Unregister(Rigidbody2D* body) {
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
}

void Physics2D::Unregister(Collider2D* collider) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
  // Contacts are taken out of contacts_ before messages go out, because a handler may turn off
  // another collider and come back into this method.
  std::vector<Contact> ended;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->a == collider || it->b == collider) {
      ended.push_back(*it);
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  // The other side hears the exit; the collider's own object only when it stays in the scene.
  GameObject* go = collider->gameObject();
  bool selfStays = go->activeInHierarchy() && !go->destroyPending();
  for (const Contact& c : ended) {
    Collider2D* other = c.a == collider ? c.b : c.a;
    // An earlier handler in this loop may have destroyed the other side, so its life is checked
    // before the pointer is used.
    if (!(c.a == collider ? c.bLife : c.aLife)) continue;
    if (!other->gameObject()->destroyPending()) {
      SendTrigger(other, collider, "OnTriggerExit2D", &Component::OnTriggerExit2D);
    }
    if (selfStays) SendTrigger(collider, other, "OnTriggerExit2D", &Component::OnTriggerExit2D);
  }
}

std::vector<Collider2D*> Physics2D::Query(Vector2 point, int layerMask) const {
  std::vector<Collider2D*> found;
  for (Collider2D* c : colliders_) {
    if (!Usable(c) || (layerMask & (1 << c->gameObject()->layer())) == 0) continue;
    if (c->OverlapPoint(point)) found.push_back(c);
  }
  if (found.size() > 1) {
    // Scene order: objects depth first, then components in their order on the object.
    const auto& order = Engine::Get().ObjectsInOrder();
    auto rank = [&order](const Collider2D* c) {
      auto it = std::find(order.begin(), order.end(), c->gameObject());
      const auto& comps = c->gameObject()->components();
      auto ci = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
      // Pairs compare by object first, then by component: (3, 1) comes before (3, 2), and both
      // before (4, 0).
      return std::pair<long, long>(it - order.begin(), ci - comps.begin());
    };
    // Each rank takes two linear searches, so it is worked out once per collider and not in each
    // comparison of the sort.
    std::unordered_map<const Collider2D*, std::pair<long, long>> ranks;
    for (Collider2D* c : found) ranks[c] = rank(c);
    std::stable_sort(found.begin(), found.end(), [&ranks](const Collider2D* x, const Collider2D* y) {
      return ranks[x] < ranks[y];
    });
  }
  return found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  std::vector<Collider2D*> found = World().Query(point, layerMask);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  return World().Query(point, layerMask);
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float maxDistance, int layerMask) {
  RaycastHit2D best;
  float length = ray.direction.magnitude();
  if (length <= 0.0f) return best;
  Vector3 dir = ray.direction / length;
  if (std::fabs(dir.z) < 1e-6f) return best;  // a ray in the plane crosses no collider's plane
  for (Collider2D* c : World().colliders_) {
    GameObject* go = c->gameObject();
    if (!Usable(c) || (layerMask & (1 << go->layer())) == 0) continue;
    // Each collider lies in the flat plane at its object's z. A ray from z = -9.7 along +z meets
    // an object at z = 0 at d = 9.7.
    float d = (go->transform()->position().z - ray.origin.z) / dir.z;
    // Planes behind the origin are skipped. A later collider must be strictly nearer to replace
    // the best, so at equal distance the one registered first stays.
    if (d < 0.0f || d > maxDistance || (best && d >= best.distance)) continue;
    Vector3 p = ray.origin + dir * d;
    if (!c->OverlapPoint(p.xy())) continue;
    best = {c, p.xy(), d, go->transform(), go};
  }
  return best;
}

bool Physics2D::HasContact(const Collider2D* a, const Collider2D* b) const {
  return std::any_of(contacts_.begin(), contacts_.end(), [a, b](const Contact& c) {
    // The two sides of a contact have no fixed order, as they follow the collider list, which
    // changes; both ways round are the same contact.
    return (c.a == a && c.b == b) || (c.a == b && c.b == a);
  });
}

// Works out shape, bounds and body once per collider, then tests each pair once, with the cheap
// checks ahead of the exact overlap.
std::vector<Physics2D::Contact> Physics2D::FindContacts() const {
  struct Entry {
    Collider2D* collider;
    Rigidbody2D* body;
    Shape2D shape;
    Rect bounds;
  };
  std::vector<Entry> entries;
  for (Collider2D* c : colliders_) {
    if (!Usable(c)) continue;
    Shape2D shape = c->worldShape();
    Rect bounds = shape.bounds();
    entries.push_back({c, c->attachedRigidbody(), std::move(shape), bounds});
  }
  std::vector<Contact> found;
  for (size_t i = 0; i < entries.size(); ++i) {
    for (size_t j = i + 1; j < entries.size(); ++j) {
      const Entry& a = entries[i];
      const Entry& b = entries[j];
      // Two solid colliders are never a contact here; at least one of the pair must be a trigger.
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      if (a.body && a.body == b.body) continue;  // parts of one body never touch each other
      // Something must move: at least one side needs a body that is not static.
      bool aMoves = a.body && a.body->bodyType != RigidbodyType2D::Static;
      bool bMoves = b.body && b.body->bodyType != RigidbodyType2D::Static;
      if (!aMoves && !bMoves) continue;
      if (a.bounds.xMax() < b.bounds.x || b.bounds.xMax() < a.bounds.x || a.bounds.yMax() < b.bounds.y ||
          b.bounds.yMax() < a.bounds.y)
        continue;
      if (!a.shape.Overlaps(b.shape)) continue;
      // Each collider is stored twice: a plain pointer to compare by, and a life reference that
      // tells whether that pointer may still be used.
      found.push_back({a.collider, b.collider, a.collider, b.collider});
    }
  }
  return found;
}

void Physics2D::Step(float dt) {
  // Stepping goes over a copy held by references, so a body that registers, leaves or dies
  // meanwhile does not upset the loop.
  std::vector<Ref<Rigidbody2D>> bodies(bodies_.begin(), bodies_.end());
  for (const Ref<Rigidbody2D>& ref : bodies) {
    Rigidbody2D* body = ref.get();
    if (body && body->gameObject()->activeInHierarchy()) body->Step(dt, gravity_);
  }

  // Contacts are looked for after the bodies have moved, so they match this step's positions.
  std::vector<Contact> now = FindContacts();
  std::vector<Contact> ended;
  for (const Contact& old : contacts_) {
    bool still = std::any_of(now.begin(), now.end(), [&old](const Contact& c) {
      return (c.a == old.a && c.b == old.b) || (c.a == old.b && c.b == old.a);
    });
    if (!still) ended.push_back(old);
  }
  std::vector<bool> isNew;
  // This must be asked before contacts_ is replaced below; afterwards every contact would look old
  // and no enter would be sent.
  for (const Contact& c : now) isNew.push_back(!HasContact(c.a, c.b));
  // Replaced before any handler runs, so that an Unregister from a handler removes contacts from
  // the current set.
  contacts_ = now;

  // Exits go out before enters and stays, so an object moving straight from one trigger to another
  // hears that it left the first before it hears of the second.
  for (const Contact& c : ended) {
    if (!c.aLife || !c.bLife) continue;
    SendTrigger(c.a, c.b, "OnTriggerExit2D", &Component::OnTriggerExit2D);
    // Checked again because the first side's handlers may have destroyed either collider.
    if (c.aLife && c.bLife) SendTrigger(c.b, c.a, "OnTriggerExit2D", &Component::OnTriggerExit2D);
  }
  for (size_t i = 0; i < now.size(); ++i) {
    // The reference stays valid through the handlers, since now is a local list that they cannot
    // change.
    const Contact& c = now[i];
    // A handler may have ended this contact already (by turning a collider off); then it is over.
    if (!c.aLife || !c.bLife || !HasContact(c.a, c.b)) continue;
    // A pair that overlaps in two steps and is apart in the third gets enter, then stay, then
    // exit.
    const char* name = isNew[i] ? "OnTriggerEnter2D" : "OnTriggerStay2D";
    auto callback = isNew[i] ? &Component::OnTriggerEnter2D : &Component::OnTriggerStay2D;
    SendTrigger(c.a, c.b, name, callback);
    // The second side is told only if the contact outlived the first side's handlers; if one of
    // them turned a collider off, Unregister has dealt with the exit.
    if (c.aLife && c.bLife && HasContact(c.a, c.b)) SendTrigger(c.b, c.a, name, callback);
  }
}

}  // namespace engine
