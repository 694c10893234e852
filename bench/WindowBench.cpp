// The game in its window, as a player sees it: the full hall, then the material shop's doll list over
// it, then the bag, each for a few seconds. For each: the main thread's CPU a frame (what must fit in
// the 16.7 ms of a frame at 60 a second), the whole process's CPU a frame, the frames a second, and
// the memory the process holds. Needs a display (DISPLAY; Xvfb does).
// Also the draw calls a frame; "plain" draws every text and colour on its own, to compare.
//   build/bench/window_bench [SECONDS_EACH] [plain]
// With "opening", every screen the main screen's buttons reach is opened over the full hall, each in a
// process of its own so each opens as it does first after a start; for each, the worst main-thread
// frame from the first tap to a second and a half after the screen stands, beside the hall's worst
// frame just before it:
//   build/bench/window_bench opening [--only NAME] [--json FILE]
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/teashop/GameScenes.h"
#include "bench/BenchGame.h"
#include "bench/WindowOpenings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/HostConfig.h"
#include "engine/host/WindowHost.h"

namespace {

namespace fs = std::filesystem;

double CpuMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double WallMs() { return CpuMs(CLOCK_MONOTONIC); }

struct Phase {
  const char* name;
  std::string (*open)();  // none for the hall itself
  std::vector<double> mainMs;
  double drawCalls = 0.0;
  engine::WindowHost::FrameSplit split;
  double processMs = 0.0;
  double wallMs = 0.0;
  double rssMb = 0.0;
  std::string problem;
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Percentile95(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, v.size() * 95 / 100)];
}

double Mean(const std::vector<double>& v) {
  double total = 0.0;
  for (double x : v) total += x;
  return v.empty() ? 0.0 : total / static_cast<double>(v.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "opening") return bench::WindowOpenings(argc, argv);
  if (argc > 2 && std::string(argv[1]) == "opening-one") return bench::WindowOpeningOne(std::atoi(argv[2]));
  std::vector<std::string> args;
  std::string json;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--json" && i + 1 < argc) json = argv[++i];
    else args.push_back(argv[i]);
  }
  const double given = !args.empty() ? std::atof(args[0].c_str()) : 0.0;
  const double seconds = given > 0.0 ? given : 5.0;
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "window bench: no DISPLAY (run it under Xvfb)\n");
    return 1;
  }
  const fs::path data = bench::PrepareSave();
  std::vector<Phase> phases = {
      {"full hall", nullptr, {}, 0, 0, 0, {}},
      {"material shop, doll list", bench::OpenMaterialDollList, {}, 0, 0, 0, {}},
      {"bag", bench::OpenBag, {}, 0, 0, 0, {}},
  };
  {
    engine::Log::SetQuiet(true);
    engine::Engine engine;
    engine::HostConfig config;
    config.resourcesDir = bench::BuiltResources();
    config.dataDir = data.string();
    config.batchDraws = !(args.size() > 1 && args[1] == "plain");
    engine::WindowHost window(config);
    if (!window.ok()) {
      std::fprintf(stderr, "window bench: cannot open a window\n");
      return 1;
    }
    game::RegisterScenes(engine.scenes());
    engine.scenes().RequestLoad("Main");

    // Frames before the hall is filled, then while its customers sit down, then while a screen settles.
    constexpr int kStart = 3;
    constexpr double kSeatMs = 6000.0;
    constexpr double kSettleMs = 1000.0;
    size_t current = 0;
    enum class Step { Start, Seat, Settle, Measure } step = Step::Start;
    int frames = 0;
    double since = 0.0, lastMain = 0.0, lastProcess = 0.0, lastWall = 0.0;
    window.Run([&] {
      const double main = CpuMs(CLOCK_THREAD_CPUTIME_ID), process = CpuMs(CLOCK_PROCESS_CPUTIME_ID), wall = WallMs();
      const double frameMain = main - lastMain, frameProcess = process - lastProcess, frameWall = wall - lastWall;
      lastMain = main, lastProcess = process, lastWall = wall;
      ++frames;
      switch (step) {
        case Step::Start:
          if (frames < kStart) return true;
          bench::FillHall();
          step = Step::Seat, since = wall;
          return true;
        case Step::Seat:
          if (wall - since < kSeatMs) return true;
          if (std::string missing = bench::HallShortfall(); !missing.empty()) phases[0].problem = "not full:" + missing;
          // The season's notice opens a little after the start, over the hall: closed, as a player would.
          bench::ClosePopups();
          step = Step::Settle, since = wall;
          return true;
        case Step::Settle:
          if (wall - since < kSettleMs) return true;
          step = Step::Measure, since = wall;
          return true;
        case Step::Measure: {
          Phase& p = phases[current];
          p.mainMs.push_back(frameMain);
          p.drawCalls += static_cast<double>(window.drawCallsLastFrame());
          p.split.update += window.lastFrameSplit().update;
          p.split.draw += window.lastFrameSplit().draw;
          p.split.present += window.lastFrameSplit().present;
          p.processMs += frameProcess;
          p.wallMs += frameWall;
          if (wall - since < seconds * 1000.0) return true;
          p.rssMb = bench::ResidentMb();
          if (++current == phases.size()) return false;
          // Each screen opens over the hall, the one before it closed.
          bench::CloseShop();
          bench::CloseBag();
          if (std::string missing = phases[current].open(); !missing.empty()) phases[current].problem = "missing:" + missing;
          step = Step::Settle, since = wall;
          return true;
        }
      }
      return true;
    });
    engine.SendQuit();
  }
  std::error_code ec;
  fs::remove_all(data, ec);

  std::printf("%-26s %12s %12s %12s %9s %9s %7s %s\n", "screen", "main mean", "main median", "main p95", "process",
              "fps", "calls", "memory");
  int rc = 0;
  for (const Phase& p : phases) {
    const double n = static_cast<double>(std::max<size_t>(1, p.mainMs.size()));
    std::printf("%-26s %9.2f ms %9.2f ms %9.2f ms %6.2f ms %9.1f %7.0f %6.0f MB %s\n", p.name, Mean(p.mainMs),
                Median(p.mainMs), Percentile95(p.mainMs), p.processMs / n, p.wallMs > 0 ? 1000.0 * n / p.wallMs : 0.0,
                p.drawCalls / n, p.rssMb, p.problem.c_str());
    std::printf("%-26s   update %.2f ms, draw %.2f ms, present %.2f ms\n", "", p.split.update / n, p.split.draw / n,
                p.split.present / n);
    if (!p.problem.empty()) rc = 1;
  }
  if (!json.empty()) {
    std::FILE* out = std::fopen(json.c_str(), "w");
    if (!out) return 1;
    std::fprintf(out, "[\n");
    for (size_t i = 0; i < phases.size(); ++i) {
      const Phase& p = phases[i];
      const double n = static_cast<double>(std::max<size_t>(1, p.mainMs.size()));
      std::fprintf(out,
                   "  {\"name\": \"%s\", \"main_mean_ms\": %.3f, \"main_p95_ms\": %.3f, \"update_ms\": %.3f, "
                   "\"draw_ms\": %.3f, \"present_ms\": %.3f, \"process_ms\": %.2f, \"fps\": %.1f, \"draw_calls\": %.0f, "
                   "\"rss_mb\": %.0f, \"problem\": \"%s\"}%s\n",
                   p.name, Mean(p.mainMs), Percentile95(p.mainMs), p.split.update / n, p.split.draw / n, p.split.present / n,
                   p.processMs / n, p.wallMs > 0 ? 1000.0 * n / p.wallMs : 0.0, p.drawCalls / n, p.rssMb,
                   p.problem.empty() ? "" : "failed", i + 1 < phases.size() ? "," : "");
    }
    std::fprintf(out, "]\n");
    std::fclose(out);
  }
  return rc;
}
