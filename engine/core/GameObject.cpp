/*
 * Builds, wakes, finds, clones and tears down the objects of the scene trees. Scenes own the
 * objects while transforms hold the parent links, so creation and scene moves keep both in step.
 * Switching an object settles the activity flags of its subtree first and runs callbacks only
 * then, parents before children. Destroy just marks and queues, and the lookups here skip what is
 * marked. Changes to the tree or its flags bump the engine's version counters.
 */
#include "engine/core/GameObject.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject::GameObject(std::string name, bool rect)
    : name_(std::move(name)),
      transform_(rect ? std::make_unique<RectTransform>(this) : std::make_unique<Transform>(this)) {}

GameObject::~GameObject() {
  // Components go first: their destructors may still look at the transform.
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
  Engine& engine = Engine::Get();
  auto owned = std::make_unique<GameObject>(std::move(name), rect);
  GameObject* go = owned.get();
  Scene* scene = parent ? parent->gameObject()->scene() : engine.scenes().active();
  scene->Adopt(std::move(owned));
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_.get());
    go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    parent->TreeChanged();
  } else {
    scene->AddRoot(go);
  }
  // NoteMoved is not needed here: a newcomer has no components yet, and the existing objects keep
  // their order among themselves.
  engine.MarkStructureChanged();
  return go;
}

void GameObject::setTag(std::string t) {
  tag_ = std::move(t);
  if (Engine* engine = Engine::TryGet()) engine->MarkHierarchyChanged();
}

// Recomputes flags only and runs no callbacks. The recursion stops where the result is unchanged,
// because the children's flags depend on this one: switching off an object under an inactive
// parent visits nothing below it.
void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_->parent();
  const bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (Transform* child : transform_->children()) child->gameObject()->RefreshActiveInHierarchy();
}

uint32_t GameObject::NoteType(const std::type_info& type, uint8_t callbacks) {
  const uint32_t slot = ComponentType::SlotOf(type);
  ComponentType::NoteCallbacks(slot, callbacks);
  return slot;
}

// Callbacks depend on the effective state, not on the object's own switch. Under an inactive
// parent, SetActive(true) sets activeSelf_, but was and now are both false, so nothing wakes until
// the parent does.
void GameObject::SetActive(bool value) {
  if (value == activeSelf_) return;
  bool was = activeInHierarchy_;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
  bool now = activeInHierarchy_;
  transform_->TreeChanged();
  Engine::Get().MarkHierarchyChanged();
  if (!was && now) {
    Activate();
  } else if (was && !now) {
    Deactivate();
  }
}

void GameObject::Activate() {
  // Callbacks may attach components and make components_ reallocate, so the loop walks a copy.
  // AttachComponent wakes such newcomers itself.
  std::vector<Component*> snapshot;
  snapshot.reserve(components_.size());
  for (auto& c : components_) snapshot.push_back(c.get());
  for (Component* c : snapshot) {
    if (!activeInHierarchy()) return;  // a callback turned us off again
    if (c->destroyPending_) continue;
    if (!c->awoken_) {
      // Set before the call, so an Awake that switches the object off and on again is not entered
      // twice.
      c->awoken_ = true;
      Engine::Guard(c, "Awake", [c] { c->Awake(); });
    }
    // Tested after Awake, which may have disabled the component or switched the object off.
    // enableCalled_ pairs each OnEnable with one OnDisable and keeps a nested activation from
    // enabling twice.
    if (c->enabled_ && !c->enableCalled_ && activeInHierarchy()) {
      c->enableCalled_ = true;
      Engine::Get().NoteEnabled(c);
      Engine::Guard(c, "OnEnable", [c] { c->OnEnable(); });
    }
  }
  std::vector<Transform*> kids = transform_->children();
  for (Transform* child : kids) {
    if (!activeInHierarchy()) return;
    GameObject* go = child->gameObject();
    if (go->activeSelf_ && !go->destroyPending_) go->Activate();
  }
}

void GameObject::Deactivate() {
  Engine& engine = Engine::Get();
  std::vector<Component*> snapshot;
  snapshot.reserve(components_.size());
  for (auto& c : components_) snapshot.push_back(c.get());
  for (Component* c : snapshot) {
    engine.routines().StopAll(c);
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      engine.NoteDisabled(c);
      Engine::Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
  }
  std::vector<Transform*> kids = transform_->children();
  for (Transform* child : kids) {
    GameObject* go = child->gameObject();
    if (go->activeSelf_) go->Deactivate();
  }
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->typeSlot_ = ComponentType::SlotOf(typeid(*raw));
  raw->callbacks_ = ComponentType::Callbacks(raw->typeSlot_);
  // Serials rise with each attachment, so a pass under way can tell a component that came after it
  // began.
  raw->serial_ = Engine::Get().nextSerial_++;
  components_.push_back(std::move(c));
  transform_->ComponentAdded(raw);
  Engine::Get().MarkHierarchyChanged();
  // On an inactive object awoken_ stays false and Activate runs Awake later; Instantiate relies on
  // this to attach its copies silently.
  if (activeInHierarchy() && !destroyPending_) {
    raw->awoken_ = true;
    Engine::Guard(raw, "Awake", [raw] { raw->Awake(); });
    if (raw->enabled_ && !raw->enableCalled_ && activeInHierarchy()) {
      raw->enableCalled_ = true;
      Engine::Get().NoteEnabled(raw);
      Engine::Guard(raw, "OnEnable", [raw] { raw->OnEnable(); });
    }
  }
}

namespace {
void MarkPending(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform()->children()) MarkPending(child->gameObject(), out);
}
}  // namespace

// The whole subtree is flagged but only its top is queued. Destroying a child after its parent
// returns early, as the child is already pending.
void GameObject::Destroy(GameObject* object) {
  if (!object || !object->IsAlive() || object->destroyPending_) return;
  std::vector<GameObject*> tree;
  MarkPending(object, tree);
  for (GameObject* go : tree) go->destroyPending_ = true;
  // What is about to go no longer counts as a canvas or a camera.
  Engine::Get().MarkHierarchyChanged();
  Engine::Get().ScheduleDestroy(object);
}

void GameObject::Destroy(Component* component) {
  if (!component || !component->IsAlive() || component->destroyPending_) return;
  component->destroyPending_ = true;
  Engine::Get().MarkHierarchyChanged();
  Engine::Get().ScheduleDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  Engine::Get().DestroyNow(object);
}

// Ownership moves object by object, since a parent does not own its children. Root lists are left
// alone; the caller has to update them.
void GameObject::MoveToScene(Scene* target) {
  Scene* from = scene_;
  if (from == target) return;
  std::unique_ptr<GameObject> self = from->Release(this);
  target->Adopt(std::move(self));
  std::vector<Transform*> kids = transform_->children();
  for (Transform* child : kids) child->gameObject()->MoveToScene(target);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Engine& engine = Engine::Get();
  GameObject* root = object->transform()->root()->gameObject();
  Scene* keep = engine.scenes().persistent();
  if (root->scene_ == keep) return;
  // Has to come before MoveToScene, while root->scene_ still names the scene that lists it.
  root->scene_->RemoveRoot(root);
  root->MoveToScene(keep);
  keep->AddRoot(root);
  engine.MarkStructureChanged();
  // Existing components changed places in the walk, so the engine's phase lists need sorting
  // again.
  engine.NoteMoved();
}

namespace {

// The first active object in the walk that matches, walking only what is active: everything below an
// inactive object is inactive too. Stops at the first match, and needs no walk order kept up to date
// (a scene being built changes its shape between most lookups).
template <class Match>
GameObject* FirstActiveBelow(GameObject* go, const Match& match) {
  if (!go->activeInHierarchy()) return nullptr;
  if (!go->destroyPending() && match(go)) return go;
  for (Transform* child : go->transform()->children()) {
    if (GameObject* found = FirstActiveBelow(child->gameObject(), match)) return found;
  }
  return nullptr;
}

template <class Match>
GameObject* FirstActive(Engine& engine, const Match& match) {
  for (Scene* scene : engine.scenes().loaded()) {
    for (GameObject* root : scene->roots()) {
      if (GameObject* found = FirstActiveBelow(root, match)) return found;
    }
  }
  return nullptr;
}

}  // namespace

// A name with a slash is a path from a root: "Canvas/Panel/Title" gives first Canvas and rest
// Panel/Title. A plain name matches an object at any depth. Inactive and pending objects are not
// found.
GameObject* GameObject::Find(std::string_view name) {
  Engine& engine = Engine::Get();
  if (name.find('/') != std::string_view::npos) {
    std::string_view first = name.substr(0, name.find('/'));
    std::string_view rest = name.substr(name.find('/') + 1);
    if (first.empty()) {  // "/Root/Child": from a root
      // For "/Root/Child", rest is Root/Child here, so first must be taken before rest is cut down
      // to Child. For "/Root", rest ends up empty and the root itself is the candidate.
      first = rest.substr(0, rest.find('/'));
      rest = rest.find('/') == std::string_view::npos ? std::string_view() : rest.substr(rest.find('/') + 1);
    }
    for (Scene* scene : engine.scenes().loaded()) {
      for (GameObject* root : scene->roots()) {
        if (root->name() != first) continue;
        GameObject* go = rest.empty() ? root : nullptr;
        if (!go) {
          Transform* t = root->transform()->Find(rest);
          go = t ? t->gameObject() : nullptr;
        }
        // An inactive or pending match does not end the search, as another root may bear the same
        // name.
        if (go && go->activeInHierarchy() && !go->destroyPending_) return go;
      }
    }
    return nullptr;
  }
  return FirstActive(engine, [name](const GameObject* go) { return go->name_ == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FirstActive(Engine::Get(), [tag](const GameObject* go) { return go->tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : Engine::Get().ObjectsInOrder()) {
    if (go->tag_ == tag && !go->destroyPending_ && go->activeInHierarchy()) out.push_back(go);
  }
  return out;
}

namespace {
// Copies objects and transforms, not components, and records each pair in map. Only the top is
// renamed: Enemy becomes Enemy(Clone), its child Gun stays Gun.
GameObject* CloneTree(const GameObject* original, Transform* parent,
                      std::unordered_map<const GameObject*, GameObject*>& map, bool isRoot) {
  bool rect = RectTransform::Of(original->transform()) != nullptr;
  std::string name = isRoot ? original->name() + "(Clone)" : original->name();
  GameObject* copy = GameObject::Create(name, parent, rect);
  copy->setTag(original->tag());
  copy->setLayer(original->layer());
  // Built inactive, so no component wakes before the whole tree and its references exist.
  copy->SetActive(false);
  copy->transform()->CopyLocalFrom(*original->transform());
  map[original] = copy;
  for (Transform* child : original->transform()->children()) {
    GameObject* c = CloneTree(child->gameObject(), copy->transform(), map, false);
    c->SetActive(child->gameObject()->activeSelf());
  }
  return copy;
}
}  // namespace

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original) {
    Log::Error("Engine: Instantiate of a missing object");
    return nullptr;
  }
  CloneMap map;
  GameObject* root = CloneTree(original, parent, map.objects, true);
  std::vector<Component*> added;
  for (auto& [from, to] : map.objects) {
    for (const auto& c : from->components()) {
      std::unique_ptr<Component> copy = c->Clone();
      if (!copy) continue;
      Component* raw = copy.get();
      to->AttachComponent(std::move(copy));  // inactive: no callbacks yet
      map.components[c.get()] = raw;
      added.push_back(raw);
    }
  }
  // Waits until all copies are in the map, since a component may refer to one attached after it.
  for (Component* c : added) c->RemapReferences(map);
  // Otherwise the copied local values apply under the new parent. An original at local x 1 under
  // an unrotated, unscaled parent at x 10, cloned without a parent, lands at 1, or at 11 with
  // worldPositionStays.
  if (worldPositionStays) root->transform()->setPosition(original->transform()->position());
  // Comes last, so that Awake and OnEnable find references and position in place.
  root->SetActive(original->activeSelf());
  return root;
}

// Transforms have no entries of their own in the map and are found through their objects.
Transform* CloneMap::MapTransform(Transform* original) const {
  if (!original) return nullptr;
  return Map(original->gameObject())->transform();
}

}  // namespace engine
