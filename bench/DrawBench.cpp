// The cost of drawing a full hall off-screen with the software renderer, beside the bare work of
// putting the same picture's draw calls straight onto the target.
//
// The hall is built by the real game, played by a scenario script from a save past the first run:
// every used seat waiting with its bill shown, the tray full and fever on. The benchmarks run inside that script's last command, so the
// game stays up while they measure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "app/teashop/GameScenes.h"
#include "app/teashop/GameScriptCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/script/ScenarioRunner.h"
#include "game/hall/Area_Hall.h"

namespace fs = std::filesystem;

namespace {

// One tea made in the kitchen onto the tray: the cup, then the water and the leaves, then the cook button.
constexpr const char* kCook =
    "tap AreaManager/Kitchen/Display/Slot0\n"
    "wait 2\n"
    "tap AreaManager/Kitchen/Display/Slot2\n"
    "tap AreaManager/Kitchen/Display/Slot3\n"
    "wait 1s\n"
    "tap UIManager/UI_Kitchen/KitchenCanvas/BtnCook\n"
    "wait 2\n";

std::string HallScript() {
  std::string s =
      "fresh\nseed 5\nlanguage kor\nreachability on\npast-first-run\nlaunch Main\n"
      "wait until area Hall_First timeout 15s\nwait 2\n"
      "give item Water_Hot 4\ngive item GreenTea_Leaf 4\ngive item Cup_Basic 4\n"
      "kitchen place Water_Hot\nkitchen place GreenTea_Leaf\n"
      "relaunch Main\nwait until area Hall_First timeout 15s\nwait 2\n"
      "drag @540,960 @300,960\nwait 1s\n";
  for (int i = 0; i < 4; ++i) s += kCook;
  s += "check tray 3 Greentea_1\n"
       "drag @300,960 @900,960\nwait 1s\n"
       "fever\n"
       "wait until customer 0 WAIT timeout 60s\nwait until customer 1 WAIT timeout 60s\ncheck customer 0 WAIT\n"
       "wait 2s\n"
       "wait 2\n"
       "run-benchmarks\n";
  return s;
}

engine::OffscreenTarget* Target() {
  static engine::OffscreenTarget target(1080, 1920);
  return &target;
}

// CPU milliseconds of this process (the benchmarks run on one thread), which the machine's load
// disturbs less than wall time.
double CpuMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// A whole hall frame through the scene renderer: the walk over the world and the canvases, the culling,
// and every draw call that reaches the target, flushed. Beside it, as ratio_to_bare, its CPU time over
// that of replaying the frame's recorded draw calls (the bare work), the two taken in turn.
void BM_DrawHallFrame(benchmark::State& state) {
  engine::OffscreenTarget* t = Target();
  engine::DrawList list;
  engine::SceneRenderer::Render(list);
  // The bare replay and the frame take turns, so both see the same load.
  double bareTotal = 0.0, frameTotal = 0.0;
  for (auto _ : state) {
    const double b0 = CpuMs();
    list.Replay(t->painter());
    benchmark::DoNotOptimize(t->PixelAt(0, 0));
    const double f0 = CpuMs();
    engine::SceneRenderer::Render(t->painter());
    benchmark::DoNotOptimize(t->PixelAt(0, 0));
    frameTotal += CpuMs() - f0;
    bareTotal += f0 - b0;
  }
  const double n = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  const double bare = bareTotal / n, frame = frameTotal / n;
  state.counters["frame_ms"] = frame;
  state.counters["bare_ms"] = bare;
  state.counters["ratio_to_bare"] = bare > 0 ? frame / bare : 0.0;
  state.SetLabel("full hall, 1080x1920, software renderer");
}

// The bare work: the same frame's draw calls, recorded once, replayed straight onto the target.
void BM_BareHallDrawCalls(benchmark::State& state) {
  engine::OffscreenTarget* t = Target();
  engine::DrawList list;
  engine::SceneRenderer::Render(list);
  for (auto _ : state) {
    list.Replay(t->painter());
    benchmark::DoNotOptimize(t->PixelAt(0, 0));
  }
  state.counters["calls"] = static_cast<double>(list.size());
}

// Each iteration records one pass of draw into a painter that keeps the calls, with no pixels.
void RecordEach(benchmark::State& state, void (*draw)(engine::Painter&)) {
  engine::DrawList list;
  for (auto _ : state) {
    list.Reset();
    draw(list);
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["calls"] = static_cast<double>(list.size());
}

// The main thread's share without the pixels: the walk and the culling feeding a painter that only
// records, against replaying nothing.
void BM_HallFrameSubmitOnly(benchmark::State& state) {
  RecordEach(state, [](engine::Painter& p) { engine::SceneRenderer::Render(p); });
}

// The canvases' part of that walk alone: finding what an opaque screen hides, then the widgets' draws.
void BM_HallCanvasWalk(benchmark::State& state) {
  RecordEach(state, [](engine::Painter& p) { engine::Canvas::DrawAll(p); });
}

BENCHMARK(BM_BareHallDrawCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawHallFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HallFrameSubmitOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HallCanvasWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  engine::Log::SetQuiet(true);
  fs::path self = fs::read_symlink("/proc/self/exe").parent_path();
  fs::path data = fs::temp_directory_path() / ("teashop-draw-bench-" + std::to_string(::getpid()));
  engine::ScenarioOptions options;
  options.resourcesDir = (self / ".." / "resources").lexically_normal().string();
  options.dataDir = data.string();
  options.startScene = "Splash";
  options.onEngine = [](engine::Engine& engine) { game::RegisterScenes(engine.scenes()); };
  engine::ScenarioRunner runner(options);
  game::GameScriptCommands::Register(runner);
  runner.commands().AddCommand("fever", [](engine::ScenarioRunner& r, const engine::ScriptArgs&) {
    for (engine::GameObject* go : r.engine().ObjectsInOrder()) {
      if (auto* hall = go->GetComponent<game::Area_Hall>()) hall->Increase_Buff(10);
    }
  });
  runner.commands().AddCommand("run-benchmarks", [](engine::ScenarioRunner&, const engine::ScriptArgs&) {
    benchmark::RunSpecifiedBenchmarks();
  });
  std::ostringstream out, err;
  int rc = runner.RunText(HallScript(), "draw-bench", out, err);
  std::error_code ec;
  fs::remove_all(data, ec);
  if (rc != 0) std::cerr << "draw bench: the hall could not be built\n" << err.str();
  benchmark::Shutdown();
  return rc;
}
