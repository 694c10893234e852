/*
 * Measures how smoothly each listed screen opens over the full hall in a real window. The parent
 * side runs its own executable again for one case at a time and reads a tab-separated result line
 * back through a pipe. The child side prepares a save headless, then opens a window whose frame
 * callback moves from filling the hall to watching it, playing the taps and letting the screen
 * stand. Problem text gathered along the way becomes the last field of the line and decides the
 * exit code, so a failed case still gets a row.
 */
#include "bench/WindowOpenings.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/teashop/GameScenes.h"
#include "app/teashop/GameScriptCommands.h"
#include "bench/BenchGame.h"
#include "bench/ScreenCases.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HostConfig.h"
#include "engine/host/WindowHost.h"
#include "engine/input/Input.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/ui/RectTransform.h"
#include "platform/BackendService.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

// "2026-12-27T01:00:00Z" as a time point.
engine::DeviceClock::TimePoint ParseClock(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s);
  // sys_days is midnight UTC of the date, and the time of day is added below. The scan stops at
  // the seconds, so the trailing Z is not read.
  const auto day = std::chrono::sys_days{std::chrono::year{y} / std::chrono::month{static_cast<unsigned>(mo)} /
                                         std::chrono::day{static_cast<unsigned>(d)}};
  return std::chrono::time_point_cast<std::chrono::milliseconds>(day) + std::chrono::hours{h} +
         std::chrono::minutes{mi} + std::chrono::seconds{s};
}

// The case's save, made headless by the real game: answers what went wrong, empty when it is ready.
std::string Prepare(const ScreenCase& screen, const fs::path& data) {
  // On for the headless run only and off again below, because the window run follows in the same
  // process.
  platform::BackendService::SetSettleEachFrame(true);
  engine::ScenarioOptions options;
  options.resourcesDir = BuiltResources();
  options.dataDir = data.string();
  options.startScene = "Main";
  options.onEngine = [](engine::Engine& engine) { game::RegisterScenes(engine.scenes()); };
  engine::ScenarioRunner runner(options);
  game::GameScriptCommands::Register(runner);
  std::ostringstream out, err;
  const int rc = runner.RunText(PrepareScript(screen) + "quit\n", screen.name, out, err);
  platform::BackendService::SetSettleEachFrame(false);
  std::string why = rc == 0 ? "" : err.str();
  // The text ends up as one field of a one-line, tab-separated result, so it may hold neither
  // newlines nor tabs.
  std::replace(why.begin(), why.end(), '\n', ' ');
  std::replace(why.begin(), why.end(), '\t', ' ');
  return why;
}

// One step of a case's opening as the window plays it.
struct Step {
  enum class Kind { Tap, Frames, Seconds, ClosePopup } kind;
  std::string path;
  // Frames to let pass for Frames, seconds for Seconds; the other kinds leave it at 0.
  double amount = 0.0;
};

// Translates the case's scenario lines by their first two words. A line it cannot play is added to
// problem, and the caller then opens no window for the case.
std::vector<Step> Steps(const ScreenCase& screen, std::string& problem) {
  std::vector<Step> steps;
  for (const std::string& line : screen.open) {
    std::istringstream words(line);
    std::string verb, arg;
    words >> verb >> arg;
    if (verb == "tap") {
      steps.push_back({Step::Kind::Tap, arg, 0.0});
    } else if (verb == "wait" && !arg.empty() && arg.back() == 's') {
      // atof stops at the s, so "wait 1.5s" gives 1.5 seconds, while "wait 30" below counts 30
      // frames.
      steps.push_back({Step::Kind::Seconds, "", std::atof(arg.c_str())});
    } else if (verb == "wait") {
      steps.push_back({Step::Kind::Frames, "", std::atof(arg.c_str())});
    } else if (verb == "close" && arg == "popup") {
      steps.push_back({Step::Kind::ClosePopup, "", 0.0});
    } else {
      problem += "the window cannot play '" + line + "'; ";
    }
  }
  return steps;
}

double WallMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Answers 0 when the screen opened, 1 on a problem and 2 for an index outside the list; in that
// last case nothing is printed, which the parent reports as a run without a result.
int WindowOpeningOne(int index) {
  const std::vector<ScreenCase>& cases = ScreenCases();
  if (index < 0 || index >= static_cast<int>(cases.size())) return 2;
  const ScreenCase& screen = cases[static_cast<size_t>(index)];
  engine::Log::SetQuiet(true);
  char tmpl[] = "/tmp/teashop-window-open-XXXXXX";
  const fs::path data = mkdtemp(tmpl);
  std::string problem = Prepare(screen, data);
  std::vector<Step> steps = Steps(screen, problem);
  double hallWorst = 0.0, worst = 0.0, total = 0.0;
  int measured = 0;
  std::string worstAt;
  engine::WindowHost::FrameSplit worstSplit;
  if (problem.empty()) {
    engine::Engine engine;
    // Clock, zone and language are set before the scene is requested, so the first load already
    // sees the case's day.
    engine.clock().Set(ParseClock(screen.clock));
    // Nine hours ahead of UTC: the default case clock of 01:00 reads as 10:00 on the same day.
    engine.clock().SetZoneOffsetMinutes(9 * 60);
    engine::Application::setSystemLanguage(engine::SystemLanguage::Korean);
    engine::HostConfig config;
    config.resourcesDir = BuiltResources();
    config.dataDir = data.string();
    engine::WindowHost window(config);
    if (!window.ok()) {
      // The same seven fields as the normal result line, so the parent finds the problem in the
      // last one.
      std::printf("opening\t%s\t0\t0\t0\t\tno window\n", screen.name.c_str());
      return 1;
    }
    game::RegisterScenes(engine.scenes());
    engine.scenes().RequestLoad("Main");
    // Seats filled for six seconds, the hall's own frames watched for one, then the steps, then a second
    // and a half of the screen standing.
    enum class Phase { Start, Seat, Hall, Open, Stand } phase = Phase::Start;
    int frames = 0;
    size_t step = 0;
    double since = WallMs(), stepUntil = 0.0;
    int stepFrames = 0;
    bool releasePending = false;
    engine::Vector2 tapAt{};
    std::string lastStep = "start";
    window.Run([&] {
      // This split belongs to a frame that has already ended. It is booked before the switch can
      // change phase or lastStep, so its cost goes to the step played before it.
      const engine::WindowHost::FrameSplit split = window.lastFrameSplit();
      const double last = split.update + split.draw + split.present;
      const double now = WallMs();
      ++frames;
      if (phase == Phase::Hall) hallWorst = std::max(hallWorst, last);
      if (phase == Phase::Open || phase == Phase::Stand) {
        total += last;
        ++measured;
        if (last > worst) worst = last, worstAt = lastStep, worstSplit = split;
      }
      switch (phase) {
        case Phase::Start:
          if (frames < 3) return true;
          FillHall();
          phase = Phase::Seat, since = now;
          return true;
        case Phase::Seat:
          if (now - since < 6000.0) return true;
          phase = Phase::Hall, since = now;
          return true;
        case Phase::Hall:
          if (now - since < 1000.0) return true;
          phase = Phase::Open;
          return true;
        case Phase::Open: {
          // The release goes out one call after the press, and before any wait counts down, so the
          // two are never queued in the same call.
          if (releasePending) {
            engine::Input::Enqueue({engine::InputEvent::Kind::PointerUp, tapAt});
            releasePending = false;
            return true;
          }
          // A wait of 2 set in one call uses up the next two, and the following step plays in the
          // third.
          if (stepFrames > 0) {
            --stepFrames;
            return true;
          }
          if (stepUntil > now) return true;
          // Reached only once the last release is sent and the last wait is over, so the standing
          // time starts after them.
          if (step == steps.size()) {
            phase = Phase::Stand, since = now;
            return true;
          }
          const Step& s = steps[step++];
          lastStep = s.kind == Step::Kind::Tap ? "tap " + s.path : "wait";
          if (s.kind == Step::Kind::Frames) stepFrames = static_cast<int>(s.amount);
          if (s.kind == Step::Kind::Seconds) stepUntil = now + 1000.0 * s.amount;
          if (s.kind == Step::Kind::ClosePopup) ClosePopups();
          if (s.kind == Step::Kind::Tap) {
            // Looked up when the tap is due, since an earlier step may have just brought the
            // object up. A missing or inactive target ends the run, and the figures so far are
            // still printed.
            engine::GameObject* go = engine::GameObject::Find(s.path);
            engine::RectTransform* rect = go ? engine::RectTransform::Of(go->transform()) : nullptr;
            if (!go || !go->activeInHierarchy() || !rect) {
              problem += "no active " + s.path + "; ";
              return false;
            }
            // Kept for the release, which lands on the same point even if the object moves in
            // between.
            tapAt = rect->worldRect().center();
            engine::Input::Enqueue({engine::InputEvent::Kind::PointerMove, tapAt});
            engine::Input::Enqueue({engine::InputEvent::Kind::PointerDown, tapAt});
            releasePending = true;
          }
          return true;
        }
        case Phase::Stand:
          return now - since < 1500.0;
      }
      return true;
    });
    engine.SendQuit();
  }
  // The engine and window went out of scope above, so the folder is no longer in use. With an
  // error code a failed delete does not throw and lose the result.
  std::error_code ec;
  fs::remove_all(data, ec);
  std::replace(problem.begin(), problem.end(), '\t', ' ');
  // A long object path is cut to fit here; the problem text is printed in full.
  char where[160];
  std::snprintf(where, sizeof where, "(update %.1f, draw %.1f, present %.1f) after %s", worstSplit.update, worstSplit.draw,
                worstSplit.present, worstAt.c_str());
  std::printf("opening\t%s\t%.3f\t%.3f\t%.3f\t%s\t%s\n", screen.name.c_str(), hallWorst, worst,
              measured ? total / measured : 0.0, where, problem.c_str());
  return problem.empty() ? 0 : 1;
}

int WindowOpenings(int argc, char** argv) {
  std::string only, json;
  // Options come in pairs after "opening"; a last flag without a value is ignored.
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    if (std::strcmp(argv[i], "--json") == 0) json = argv[i + 1];
  }
  // The running binary's own path, so the children are the same build with the same case list and
  // an index means the same case in both.
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::vector<ScreenCase>& cases = ScreenCases();
  std::printf("%-28s %12s %12s %12s  %s\n", "screen (window, opening)", "hall worst", "open worst", "open mean",
              "worst frame after");
  std::ostringstream rows;
  int rc = 0;
  bool first = true;
  for (size_t i = 0; i < cases.size(); ++i) {
    if (!cases[i].heldDrag.empty()) continue;  // the drag is the edit mode's frames, not an opening
    // Matches part of a name, so one --only value can pick several cases.
    if (!only.empty() && cases[i].name.find(only) == std::string::npos) continue;
    const std::string command = "'" + self + "' opening-one " + std::to_string(i) + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string line, text;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) text += buffer;
    const int status = pipe ? pclose(pipe) : -1;
    // The stream holds its own copy, so text can serve as the line buffer. Lines without the
    // "opening" mark are passed over, and the last marked one wins.
    std::istringstream lines(text);
    while (std::getline(lines, text))
      if (text.rfind("opening\t", 0) == 0) line = text;
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string part; std::getline(fields, part, '\t');) f.push_back(part);
    // A good run ends in a tab with nothing after it, and getline yields no part for that. Six
    // fields come out, and the resize adds the empty problem back.
    f.resize(7);
    if (line.empty()) f[6] = "the run ended without a result (" + std::to_string(status) + ")";
    std::printf("%-28s %9s ms %9s ms %9s ms  %s %s\n", cases[i].name.c_str(), f[2].c_str(), f[3].c_str(), f[4].c_str(),
                f[5].c_str(), f[6].c_str());
    std::fflush(stdout);
    if (!f[6].empty()) rc = 1;
    // The problem is cut down to "failed", so its free text never has to be escaped for JSON. The
    // comma follows first, not i, because cases may be skipped.
    rows << (first ? "" : ",\n") << "  {\"name\": \"" << cases[i].name << "\", \"hall_worst_ms\": "
         << (f[2].empty() ? "0" : f[2]) << ", \"worst_ms\": " << (f[3].empty() ? "0" : f[3])
         << ", \"mean_ms\": " << (f[4].empty() ? "0" : f[4]) << ", \"problem\": \"" << (f[6].empty() ? "" : "failed")
         << "\"}";
    first = false;
  }
  if (!json.empty()) std::ofstream(json) << "[\n" << rows.str() << "\n]\n";
  return rc;
}

}  // namespace bench
