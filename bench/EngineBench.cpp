// Frame cost of the headless engine and the cold start of a headless host.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

class Spinner : public Component {
 public:
  float angle = 0.0f;
  void Update() override {
    angle += 90.0f * Time::deltaTime();
    transform()->setLocalRotationZ(angle);
  }
};

Routine Pulse(Transform* t) {
  for (;;) {
    t->setLocalScale({1.1f, 1.1f, 1.0f});
    co_await WaitSeconds(0.1);
    t->setLocalScale({1.0f, 1.0f, 1.0f});
    co_await WaitFrames(3);
  }
}

// 1,000 objects in groups of ten under 100 parents, each updating; every fifth runs a routine.
void BuildWorld() {
  for (int g = 0; g < 100; ++g) {
    GameObject* parent = GameObject::Create("Group" + std::to_string(g));
    for (int i = 0; i < 9; ++i) {
      GameObject* go = GameObject::Create("Item" + std::to_string(i), parent);
      auto* s = go->AddComponent<Spinner>();
      if (i % 5 == 0) s->StartCoroutine(Pulse(go->transform()));
    }
    parent->AddComponent<Spinner>();
  }
}

// A canvas of 200 widgets: 40 rows in a vertical layout, each a panel with a text, a button and an image.
void BuildCanvas() {
  GameObject* canvas = Canvas::CreateRoot("Canvas");
  Image* list = UiBuilder::CreatePanel(canvas, "List", {1000, 1800}, Color(0.9f, 0.9f, 0.9f));
  auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->spacing = 4;
  for (int r = 0; r < 40; ++r) {
    Image* row = UiBuilder::CreatePanel(list->gameObject(), "Row" + std::to_string(r), {980, 40}, Color(1, 1, 1));
    UiBuilder::CreateText(row->gameObject(), "Label", "행 " + std::to_string(r) + " お茶", 24);
    UiBuilder::CreateButton(row->gameObject(), "Buy", "Buy", {120, 36});
    UiBuilder::CreateImage(row->gameObject(), "Icon", Color(0.4f, 0.7f, 0.4f), {36, 36});
  }
}

void BM_HeadlessFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine;
  HeadlessHost host(HostConfig{});
  BuildWorld();
  BuildCanvas();
  host.Step(2);
  for (auto _ : state) {
    host.Step(1);
  }
  state.SetLabel("1000 objects, 200 routines, 200 widgets");
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// From nothing to the end of the first frame of a small scene.
void BM_ColdStart(benchmark::State& state) {
  Log::SetQuiet(true);
  for (auto _ : state) {
    Engine engine;
    HeadlessHost host(HostConfig{});
    engine.scenes().Register("Start", [] { BuildCanvas(); });
    engine.scenes().RequestLoad("Start");
    host.Step(2);
    benchmark::DoNotOptimize(engine.time().frameCount_);
  }
}
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
