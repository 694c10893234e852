// Every screen the main screen's buttons reach, headless, against the full hall of the same run: each
// screen's scenario (its day, its save, the taps that open it) is played by the real game; the full hall
// is filled and its frames measured, then the screen opened over it and its frames measured. Frames are
// the main thread's processor time, so the machine's load weighs less on them than on wall times.
//   build/bench/screen_bench [--frames N] [--only NAME] [--json FILE]
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/teashop/GameScenes.h"
#include "app/teashop/GameScriptCommands.h"
#include "bench/BenchGame.h"
#include "bench/ScreenCases.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptArgs.h"
#include "engine/script/ScriptFailure.h"
#include "platform/BackendService.h"

namespace {

namespace fs = std::filesystem;

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Frames {
  double meanMs = 0.0;
  double worstMs = 0.0;
};

struct Row {
  std::string name;
  Frames hall;
  Frames screen;
  std::string problem;
};

// Runs n frames, each timed; before runs ahead of each frame, untimed.
Frames Measure(engine::ScenarioRunner& r, int n, const std::function<void(int)>& before) {
  Frames f;
  double total = 0.0;
  for (int i = 0; i < n; ++i) {
    before(i);
    const double t0 = ThreadCpuMs();
    r.Step(1);
    const double ms = ThreadCpuMs() - t0;
    total += ms;
    f.worstMs = std::max(f.worstMs, ms);
  }
  f.meanMs = n > 0 ? total / n : 0.0;
  return f;
}

// Apart, so a profiler can be told to count one of them alone (callgrind's --toggle-collect).
[[gnu::noinline]] Frames MeasureHall(engine::ScenarioRunner& r, int n) { return Measure(r, n, [](int) {}); }
[[gnu::noinline]] Frames MeasureScreen(engine::ScenarioRunner& r, int n, const std::function<void(int)>& before) {
  return Measure(r, n, before);
}

void RegisterBenchCommands(engine::ScenarioRunner& runner, Row& row, const bench::ScreenCase& screen) {
  runner.commands().AddCommand("bench", [&row, &screen](engine::ScenarioRunner& r, const engine::ScriptArgs& a) {
    a.Expect(1, 2);
    const std::string& what = a.text(0);
    if (what == "fill-hall") {
      bench::FillHall();
      return;
    }
    const int n = a.Int(1);
    if (what == "hall") {
      if (std::string missing = bench::HallShortfall(); !missing.empty()) row.problem += "hall not full:" + missing + "; ";
      row.hall = MeasureHall(r, n);
      return;
    }
    if (what != "screen") a.Fail("expected fill-hall, hall N or screen N");
    if (screen.heldDrag.empty()) {
      row.screen = MeasureScreen(r, n, [](int) {});
      return;
    }
    // Held until it lifts, then swept left and right along the floor for the frames measured.
    engine::GameObject* item = r.FindObject(screen.heldDrag, false);
    if (!item) throw engine::ScriptFailure("no " + screen.heldDrag + " to drag");
    const engine::Vector2 at = r.ScreenPointOf(item);
    engine::Input::Enqueue({engine::InputEvent::Kind::PointerMove, at});
    engine::Input::Enqueue({engine::InputEvent::Kind::PointerDown, at});
    r.StepSeconds(1.0);
    row.screen = MeasureScreen(r, n, [&](int i) {
      const float x = at.x + 300.0f * std::sin(static_cast<float>(i) * 0.05f);
      engine::Input::Enqueue({engine::InputEvent::Kind::PointerMove, {x, at.y}});
    });
    engine::Input::Enqueue({engine::InputEvent::Kind::PointerUp, at});
    r.Step(2);
  }, "bench fill-hall | bench hall N | bench screen N");
}

Row RunCase(const bench::ScreenCase& screen, int frames) {
  Row row;
  row.name = screen.name;
  char tmpl[] = "/tmp/teashop-screen-bench-XXXXXX";
  const fs::path data = mkdtemp(tmpl);
  engine::ScenarioOptions options;
  options.resourcesDir = bench::BuiltResources();
  options.dataDir = data.string();
  options.startScene = "Main";
  options.onEngine = [](engine::Engine& engine) { game::RegisterScenes(engine.scenes()); };
  engine::ScenarioRunner runner(options);
  game::GameScriptCommands::Register(runner);
  RegisterBenchCommands(runner, row, screen);
  std::string script = bench::PrepareScript(screen);
  script += "relaunch Main\nwait until area Hall_First timeout 30s\nbench fill-hall\nwait 6s\n";
  script += "bench hall " + std::to_string(frames) + "\n";
  for (const std::string& line : screen.open) script += line + "\n";
  script += "bench screen " + std::to_string(frames) + "\n";
  std::ostringstream out, err;
  if (runner.RunText(script, screen.name, out, err) != 0) {
    std::string why = err.str();
    while (!why.empty() && why.back() == '\n') why.pop_back();
    std::replace(why.begin(), why.end(), '\n', ' ');
    row.problem += why;
  }
  std::error_code ec;
  fs::remove_all(data, ec);
  return row;
}

std::string JsonText(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) continue;
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 300;
  std::string only, json;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--frames") frames = std::max(10, std::atoi(argv[i + 1]));
    else if (flag == "--only") only = argv[i + 1];
    else if (flag == "--json") json = argv[i + 1];
  }
  engine::Log::SetQuiet(true);
  // Each frame takes the back end's answers of the one before, as in the scenarios, so every run
  // reaches the same screens; the frames are timed in the main thread's processor time.
  platform::BackendService::SetSettleEachFrame(true);
  std::vector<Row> rows;
  std::printf("%-28s %10s %10s %8s %10s %s\n", "screen (headless)", "hall ms", "screen ms", "ratio", "worst ms", "");
  for (const bench::ScreenCase& screen : bench::ScreenCases()) {
    if (!only.empty() && screen.name.find(only) == std::string::npos) continue;
    Row row = RunCase(screen, frames);
    const double ratio = row.hall.meanMs > 0 ? row.screen.meanMs / row.hall.meanMs : 0.0;
    std::printf("%-28s %10.4f %10.4f %7.2fx %10.3f %s\n", row.name.c_str(), row.hall.meanMs, row.screen.meanMs, ratio,
                row.screen.worstMs, row.problem.c_str());
    std::fflush(stdout);
    rows.push_back(std::move(row));
  }
  if (!json.empty()) {
    std::ofstream out(json);
    out << "[\n";
    for (size_t i = 0; i < rows.size(); ++i) {
      const Row& r = rows[i];
      out << "  {\"name\": " << JsonText(r.name) << ", \"hall_mean_ms\": " << r.hall.meanMs
          << ", \"mean_ms\": " << r.screen.meanMs << ", \"worst_ms\": " << r.screen.worstMs
          << ", \"problem\": " << JsonText(r.problem) << "}" << (i + 1 < rows.size() ? "," : "") << "\n";
    }
    out << "]\n";
  }
  int rc = 0;
  for (const Row& r : rows) rc |= r.problem.empty() ? 0 : 1;
  return rc;
}
