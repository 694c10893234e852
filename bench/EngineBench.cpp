// Frame cost of the headless engine and the cold start of a headless host.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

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

void BM_HeadlessFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine;
  BuildWorld();
  engine.Frame(1.0f / 60.0f);
  for (auto _ : state) {
    engine.Frame(1.0f / 60.0f);
  }
  state.SetLabel("1000 objects, 200 routines");
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
