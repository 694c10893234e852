#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/WorldDrawable.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace engine {

namespace {
constexpr Color kNeutral{0.19f, 0.19f, 0.21f, 1.0f};
}

std::vector<WorldDrawable*> SceneRenderer::DrawablesInOrder() {
  struct Entry {
    int layer;
    int order;
    WorldDrawable* drawable;
  };
  std::vector<Entry> entries;
  Engine* engine = Engine::TryGet();
  if (!engine) return {};
  // The objects that hold a drawable, so the walk in scene order asks only those for their components.
  std::unordered_set<const GameObject*> holders;
  holders.reserve(WorldDrawable::Live().size());
  for (const WorldDrawable* d : WorldDrawable::Live()) holders.insert(d->gameObject());
  if (holders.empty()) return {};
  for (GameObject* go : engine->ObjectsInOrder()) {
    if (!holders.count(go) || go->destroyPending() || !go->activeInHierarchy()) continue;
    for (WorldDrawable* d : go->GetComponents<WorldDrawable>()) {
      if (!d->enabled()) continue;
      entries.push_back({SortingLayers::IndexOf(d->sortingLayerName), d->sortingOrder, d});
    }
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  std::vector<WorldDrawable*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.drawable);
  return out;
}

void SceneRenderer::Render(Painter& painter) {
  Camera* camera = Engine::TryGet() ? Camera::main() : nullptr;
  painter.Clear(camera ? camera->backgroundColor : kNeutral);
  if (!Engine::TryGet()) return;
  if (camera) {
    for (WorldDrawable* d : DrawablesInOrder()) {
      Engine::Guard(d, "Draw", [&] { d->Draw(painter, *camera); });
    }
  }
  Canvas::DrawAll(painter);
}

}  // namespace engine
