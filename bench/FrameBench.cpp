// The cost of a frame headless: the full hall beside an empty engine frame over as many objects, and
// the heaviest screens (the material shop's doll list, the bag) beside the full hall of the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "bench/BenchGame.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::kFrame;

struct FrameCost {
  double meanMs = 0.0;
  double worstMs = 0.0;
};

template <class F>
FrameCost TimeFrames(int frames, F&& frame) {
  FrameCost cost;
  double total = 0.0;
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    frame();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    total += ms;
    cost.worstMs = std::max(cost.worstMs, ms);
  }
  cost.meanMs = total / frames;
  return cost;
}

// An engine with only plain objects, as many as the hall holds: what a frame costs with nothing to do.
FrameCost BareFrames(size_t objects, int frames) {
  engine::Engine engine;
  for (size_t i = 0; i < objects; ++i) engine::GameObject::Create("Object");
  return TimeFrames(frames, [&] { engine.Frame(kFrame); });
}

// The full hall's mean frame of this run, the floor of the screens' figures.
double g_hallMeanMs = 0.0;

// Steps the open game one frame per iteration and records the mean and worst frame.
FrameCost MeasureFrames(benchmark::State& state, bench::Game& game) {
  FrameCost cost;
  for (auto _ : state) {
    FrameCost one = TimeFrames(1, [&] { game.engine().Frame(kFrame); });
    state.SetIterationTime(one.meanMs / 1000.0);
    cost.meanMs += one.meanMs;
    cost.worstMs = std::max(cost.worstMs, one.worstMs);
  }
  cost.meanMs /= static_cast<double>(std::max<int64_t>(1, state.iterations()));
  return cost;
}

void BM_FullHallFrame(benchmark::State& state) {
  fs::path data = bench::PrepareSave();
  size_t objects = 0;
  FrameCost hall;
  {
    bench::Game game(data);
    bench::FillHall();
    // The customers walk in and sit down with their bills over the seats.
    game.Frames(6 * 60);
    objects = game.engine().ObjectsInOrder().size();
    if (std::string missing = bench::HallShortfall(); !missing.empty()) {
      state.SkipWithError(("the hall is not full:" + missing).c_str());
      return;
    }
    hall = MeasureFrames(state, game);
  }
  FrameCost bare = BareFrames(objects, static_cast<int>(state.iterations()));
  fs::remove_all(data);
  g_hallMeanMs = hall.meanMs;

  state.counters["objects"] = static_cast<double>(objects);
  state.counters["mean_ms"] = hall.meanMs;
  state.counters["worst_ms"] = hall.worstMs;
  state.counters["bare_mean_ms"] = bare.meanMs;
  state.counters["bare_worst_ms"] = bare.worstMs;
  state.counters["ratio_to_bare"] = bare.meanMs > 0.0 ? hall.meanMs / bare.meanMs : 0.0;
}

// A screen over the full hall, opened by open and given a second to settle; its frames against the
// full hall's of this run (ratio_to_hall), and the process's memory with it open.
template <std::string (*Open)()>
void ScreenFrames(benchmark::State& state) {
  fs::path data = bench::PrepareSave();
  {
    bench::Game game(data);
    bench::FillHall();
    game.Frames(6 * 60);
    if (std::string missing = Open(); !missing.empty()) {
      state.SkipWithError(("the screen did not open:" + missing).c_str());
      return;
    }
    game.Frames(60);
    FrameCost screen = MeasureFrames(state, game);
    state.counters["mean_ms"] = screen.meanMs;
    state.counters["worst_ms"] = screen.worstMs;
    state.counters["hall_mean_ms"] = g_hallMeanMs;
    state.counters["ratio_to_hall"] = g_hallMeanMs > 0.0 ? screen.meanMs / g_hallMeanMs : 0.0;
    state.counters["rss_mb"] = bench::ResidentMb();
  }
  fs::remove_all(data);
}

void BM_MaterialShopDollListFrame(benchmark::State& state) { ScreenFrames<bench::OpenMaterialDollList>(state); }
void BM_BagFrame(benchmark::State& state) { ScreenFrames<bench::OpenBag>(state); }

// The hall first: the screens' ratios are to its figure of the same run.
BENCHMARK(BM_FullHallFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaterialShopDollListFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BagFrame)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
