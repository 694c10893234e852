/*
 * Gathers the drawables of live objects, sorts them and has each draw itself through the camera.
 * Both drawing methods clear the painter first and go no further without an engine. RenderWorld
 * then draws the world directly, while Render hands it to the canvases as a callback.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>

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
  // Object by object in scene order, each one's drawables in component order.
  const GameObject* previous = nullptr;
  for (const WorldDrawable* listed : WorldDrawable::EnabledInSceneOrder()) {
    GameObject* go = listed->gameObject();
    // The first listed drawable of an object brings in all its enabled ones, so the object's
    // entries right after it are skipped, or they would be drawn twice.
    if (go == previous || go->destroyPending() || !go->activeInHierarchy()) continue;
    previous = go;
    for (WorldDrawable* d : go->GetComponents<WorldDrawable>()) {
      if (!d->enabled()) continue;
      entries.push_back({SortingLayers::IndexOf(d->sortingLayerName), d->sortingOrder, d});
    }
  }
  // Layer 0 order 5 goes before layer 1 order 0; the sort must be stable, as equal pairs keep the
  // scene order they were gathered in.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  std::vector<WorldDrawable*> out;
  out.reserve(entries.size());
  for (const Entry& e : entries) out.push_back(e.drawable);
  return out;
}

void SceneRenderer::RenderWorld(Painter& painter, const Camera& camera) {
  painter.Clear(camera.backgroundColor);
  if (!Engine::TryGet()) return;
  for (WorldDrawable* d : DrawablesInOrder()) {
    Engine::Guard(d, "Draw", [&] { d->Draw(painter, camera); });
  }
}

void SceneRenderer::Render(Painter& painter) {
  Camera* camera = Engine::TryGet() ? Camera::main() : nullptr;
  painter.Clear(camera ? camera->backgroundColor : kNeutral);
  if (!Engine::TryGet()) return;
  // The world goes under the canvases, which leave it out when an opaque screen hides it.
  Canvas::DrawAll(painter, [&] {
    // Without a main camera the canvases are still drawn, over the neutral colour.
    if (!camera) return;
    for (WorldDrawable* d : DrawablesInOrder()) {
      Engine::Guard(d, "Draw", [&] { d->Draw(painter, *camera); });
    }
  });
}

}  // namespace engine
