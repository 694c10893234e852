/*
 * Fills a command table with handlers that act on the ScenarioRunner they are handed. Device
 * settings go into the runner's fields for the next launch and, while a game runs, into the engine
 * as well. Input handlers queue an event and then step frames so the game can react before the
 * next script line. Checks are looked up in the runner's own table, once by "check" and between
 * frames by "wait until". Failures leave as ScriptFailure, which ends the script in RunText.
 */
#include "engine/script/BuiltInCommands.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <numeric>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/DeepLinkEvents.h"
#include "engine/app/FileWriter.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/render/TextLayout.h"
#include "engine/script/BuiltInChecks.h"
#include "engine/script/RecorderChecks.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptArgs.h"
#include "engine/script/ScriptClock.h"
#include "engine/script/ScriptCommandTable.h"
#include "engine/script/ScriptFailure.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Splits "... timeout 10s" off the end of a wait-until line.
double TakeTimeout(ScriptArgs& args, double fallback) {
  const auto& w = args.words();
  // Only an unquoted "timeout" counts, so a text that reads "timeout" can still be checked. From:
  // shown "Saved" timeout 10s, the last two words are taken, 10 is returned and: shown "Saved"
  // stays in args. Without the pair, args is untouched and the fallback is returned.
  if (w.size() >= 2 && !w[w.size() - 2].quoted && w[w.size() - 2].text == "timeout") {
    double s = args.Seconds(w.size() - 1);
    // The remaining words are copied before args is overwritten, since w can refer to the words
    // args holds.
    std::vector<ScriptWord> rest(w.begin(), w.end() - 2);
    args = ScriptArgs(std::move(rest));
    return s;
  }
  return fallback;
}

}  // namespace

void BuiltInCommands::Register(ScriptCommandTable& t) {
  using TimePoint = ScenarioRunner::TimePoint;
  using Args = ScriptArgs;

  // --- The device and its data ---
  t.AddCommand("fresh", [](ScenarioRunner& r, const Args& a) {
    a.Expect(0, 0);
    const std::string& dir = r.options_.dataDir;
    fs::path p = fs::absolute(dir).lexically_normal();
    const char* home = std::getenv("HOME");
    // These tests come before the loop below because remove_all cannot be undone. With HOME unset,
    // the home folder test simply drops out.
    if (dir.empty() || p == p.root_path() || (home && p == fs::path(home).lexically_normal())) {
      throw ScriptFailure("refusing to empty the data folder '" + dir + "'");
    }
    std::error_code ec;
    if (fs::exists(p, ec)) {
      // Only the entries go, the folder itself stays; a folder that does not exist yet is made
      // further down.
      for (const auto& entry : fs::directory_iterator(p)) fs::remove_all(entry.path());
    }
    fs::create_directories(p, ec);
  }, "fresh");

  t.AddCommand("data-dir", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    // Launch copies the data folder into the host's configuration, so a change would not reach a
    // game that is already running.
    if (r.running()) throw ScriptFailure("data-dir: the game is running (quit first)");
    // Another device: the data folder moves, the back end stays.
    fs::path dir = fs::absolute(a.text(0)).lexically_normal();
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The error code of the creation is not looked at; this test decides, and it also catches a
    // plain file of that name.
    if (!fs::is_directory(dir)) throw ScriptFailure("data-dir: cannot make the folder '" + a.text(0) + "'");
    r.options_.dataDir = dir.string();
  }, "data-dir DIR");

  t.AddCommand("fixture", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    fs::path src = r.ScriptRelative(a.text(0));
    // The folder is looked for beside the script first and then from the working directory.
    if (!fs::is_directory(src)) src = fs::absolute(a.text(0));
    if (!fs::is_directory(src)) throw ScriptFailure("no fixture folder '" + a.text(0) + "'");
    fs::create_directories(r.options_.dataDir);
    // The fixture is merged in: files of the same name are replaced, and others already in the
    // data folder stay.
    fs::copy(src, r.options_.dataDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }, "fixture DIR");

  t.AddCommand("clock", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    TimePoint tp;
    if (!ScriptClock::Parse(a.text(0), tp)) a.Fail("expected a time like 2026-12-27T09:00:00Z, found '" + a.text(0) + "'");
    r.clock_ = tp;
    // ApplyDevice adds closedShift_ to clock_, so an earlier "advance" must not move the new time.
    // After "advance 3600s" and then a clock of 09:00, the game launches at 09:00 and not at
    // 10:00.
    r.closedShift_ = std::chrono::milliseconds(0);
    if (r.running()) r.engine().clock().Set(tp);
  }, "clock 2026-12-27T09:00:00Z");

  t.AddCommand("zone", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    int minutes = 0;
    if (!ScriptClock::ParseZone(a.text(0), minutes)) a.Fail("expected a zone like +09:00, found '" + a.text(0) + "'");
    r.zoneMinutes_ = minutes;
    if (r.running()) r.engine().clock().SetZoneOffsetMinutes(minutes);
  }, "zone +09:00");

  t.AddCommand("seed", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    // The seed is kept and applied again on each launch, so a relaunched game starts from the same
    // seed.
    r.seed_ = static_cast<uint32_t>(a.Integer(0, 0, std::numeric_limits<uint32_t>::max()));
    if (r.running()) r.engine().random().Seed(*r.seed_);
  }, "seed N");

  t.AddCommand("language", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    std::optional<SystemLanguage> lang = ScenarioRunner::LanguageNamed(a.text(0));
    if (!lang) a.Fail("expected kor, jp or en, found '" + a.text(0) + "'");
    r.language_ = static_cast<int>(*lang);
    if (r.running()) Application::setSystemLanguage(*lang);
  }, "language kor|jp|en");

  t.AddCommand("reachability", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    NetworkReachability n;
    if (a.text(0) == "carrier") {
      n = NetworkReachability::ReachableViaCarrierDataNetwork;
    } else if (a.text(0) == "wifi") {
      n = NetworkReachability::ReachableViaLocalAreaNetwork;
    } else {
      // "on" gives the same state as "wifi"; "off" means not reachable.
      n = a.Flag(0) ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    }
    r.reachability_ = static_cast<int>(n);
    if (r.running()) Application::setInternetReachability(n);
  }, "reachability on|off|wifi|carrier");

  t.AddCommand("link", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    // A running game gets the link as an input event on the next frame. Otherwise it is kept until
    // Launch hands it to the new engine and clears it, so one link serves one launch.
    if (r.running()) {
      InputEvent e{InputEvent::Kind::DeepLink};
      e.text = a.text(0);
      Input::Enqueue(std::move(e));
      r.Step(1);
    } else {
      r.launchLink_ = a.text(0);
    }
  }, "link ADDRESS");

  t.AddCommand("advance", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    // Rounded to whole milliseconds: 2.0006s becomes 2001 ms.
    auto amount = std::chrono::milliseconds(static_cast<int64_t>(std::llround(a.Seconds(0) * 1000.0)));
    if (r.running()) {
      r.engine().clock().Shift(amount);
    } else {
      // Shifts made between launches add up: two of 3600s give 7200000 ms, which ApplyDevice
      // applies once at the next launch.
      r.closedShift_ += amount;
    }
  }, "advance 3600s");

  // --- The game's life ---
  t.AddCommand("launch", [](ScenarioRunner& r, const Args& a) {
    a.Expect(0, 1);
    r.Launch(a.empty() ? std::string() : a.text(0));
  }, "launch [SCENE]");

  t.AddCommand("quit", [](ScenarioRunner& r, const Args& a) {
    a.Expect(0, 0);
    r.Quit();
  }, "quit");

  t.AddCommand("kill", [](ScenarioRunner& r, const Args& a) {
    a.Expect(0, 0);
    r.Kill();
  }, "kill");

  t.AddCommand("relaunch", [](ScenarioRunner& r, const Args& a) {
    a.Expect(0, 1);
    // Works from either state. With no scene given, Launch falls back to the start scene of the
    // options, not to the scene that ran last.
    if (r.running()) r.Quit();
    r.Launch(a.empty() ? std::string() : a.text(0));
  }, "relaunch [SCENE]");

  // --- Time ---
  t.AddCommand("wait", [](ScenarioRunner& r, const Args& a) {
    if (a.empty()) a.Fail("missing what to wait for");
    if (!a.word(0).quoted && a.text(0) == "until") {
      Args check = a.From(1);
      // "settled": the file writer ends what it was given before each next frame, so a check that
      // waits on a write (a save retried after a full disk) does not race a slow disk with fast frames.
      bool settled = false;
      if (!check.empty() && !check.words().back().quoted && check.words().back().text == "settled") {
        std::vector<ScriptWord> rest(check.words().begin(), check.words().end() - 1);
        check = Args(std::move(rest));
        settled = true;
      }
      // "settled" has to be off the end by now, because TakeTimeout looks only at the last two
      // words. For: "Saved" timeout 10s settled, first settled goes, then the timeout, and the
      // lone "Saved" becomes a shown check below.
      double timeout = TakeTimeout(check, r.options_.defaultTimeout);
      if (check.empty()) a.Fail("missing the check to wait for");
      // A bare quoted text waits for it to be shown.
      if (check.word(0).quoted) {
        std::vector<ScriptWord> words{{"shown", false}};
        for (const auto& w : check.words()) words.push_back(w);
        check = Args(std::move(words));
      }
      // Kept outside the lambda so that the failure can quote what the latest evaluation expected
      // and found.
      ScriptCheckResult last;
      bool held = r.StepUntil([&] {
        // Once the game has quit there is nothing to evaluate. Returning false lets the next Step
        // fail with "it quit", unless the frames for the wait are already used up.
        if (!r.running()) return false;
        last = r.commands_.Evaluate(r, check);
        if (!last.ok && settled) FileWriter::DrainRunning();
        return last.ok;
      }, timeout);
      if (!held) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%gs", timeout);
        throw ScriptFailure(last.expected + " within " + limit, last.found);
      }
      return;
    }
    a.Expect(1, 1);
    const std::string& amount = a.text(0);
    // A word ending in a unit is read as a duration, so "infs" fails as one rather than as a count.
    if (!amount.empty() && std::isalpha(static_cast<unsigned char>(amount.back()))) {
      r.StepSeconds(a.Seconds(0));
    } else {
      int64_t n = a.Integer(0);
      if (n < 0) a.Fail("a negative frame count");
      r.Step(n);
    }
  }, "wait N | wait 2.5s | wait until CHECK... [timeout 10s] [settled]");

  // --- Input ---
  t.AddCommand("tap", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    // Called for its throw. Without a game, a point target would still resolve and a text target
    // would be reported as not shown, which hides the real cause.
    r.engine();
    r.Tap(r.ScreenPointOf(ScriptTarget::Parse(a.word(0))));
  }, "tap TARGET");

  t.AddCommand("drag", [](ScenarioRunner& r, const Args& a) {
    a.Expect(2, 4);
    int frames = 10;
    if (a.size() == 4) {
      // Expect lets three words through as well, so the pair "frames N" is checked by hand here
      // and in the branch below.
      if (a.text(2) != "frames") a.Fail("expected 'frames N' after the targets");
      frames = a.Int(3, 1);
    } else if (a.size() == 3) {
      a.Fail("expected 'frames N' after the targets");
    }
    r.engine();
    // Both ends are resolved before the first frame, so an object that moves under the drag does
    // not change where it ends.
    Vector2 from = r.ScreenPointOf(ScriptTarget::Parse(a.word(0)));
    Vector2 to = r.ScreenPointOf(ScriptTarget::Parse(a.word(1)));
    r.Drag(from, to, frames);
  }, "drag TARGET TARGET [frames N]");

  t.AddCommand("back", [](ScenarioRunner& r, const Args& a) {
    a.Expect(0, 0);
    r.engine();
    Input::Enqueue({InputEvent::Kind::BackKey});
    // The event only sits in the queue until a frame runs, so the command steps one before the
    // next script line looks at the game.
    r.Step(1);
  }, "back");

  t.AddCommand("focus", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    r.engine();
    InputEvent e{InputEvent::Kind::Focus};
    e.flag = a.Flag(0);
    Input::Enqueue(e);
    r.Step(1);
  }, "focus on|off");

  t.AddCommand("pause", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    r.engine();
    InputEvent e{InputEvent::Kind::Pause};
    e.flag = a.Flag(0);
    Input::Enqueue(e);
    r.Step(1);
  }, "pause on|off");

  t.AddCommand("type", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    r.engine();
    InputEvent e{InputEvent::Kind::TextInput};
    // The whole text travels as one event in one frame, not one event per character.
    e.text = a.text(0);
    Input::Enqueue(std::move(e));
    r.Step(1);
  }, "type \"text\"");

  // --- Checks ---
  t.AddCommand("check", [](ScenarioRunner& r, const Args& a) {
    if (a.empty()) a.Fail("missing the check");
    // Evaluated once, with no frame run. The two-part ScriptFailure makes RunText print separate
    // expected and found lines.
    ScriptCheckResult res = r.commands_.Evaluate(r, a);
    if (!res.ok) throw ScriptFailure(res.expected, res.found);
  }, "check NAME ...");

  BuiltInChecks::Register(t);
  RecorderChecks::Register(t);

  // --- Output ---
  t.AddCommand("screenshot", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    r.engine();
    if (a.text(0).empty()) a.Fail("expected a file name");
    std::error_code ec;
    // Made absolute because the same string is handed to the host and later searched for in the
    // log.
    const fs::path path = fs::absolute(a.text(0), ec);
    const std::string cannot = "cannot write the screenshot " + path.string();
    if (ec) throw ScriptFailure(cannot + ": " + ec.message());
    if (fs::is_directory(path, ec)) throw ScriptFailure(cannot + ": it is a folder");
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) throw ScriptFailure(cannot + ": its folder cannot be made (" + ec.message() + ")");
    // Taken after the frame has run, as the host would take a request, so its answer can be told.
    r.Step(1);
    // Step tears the game down when it quits, and host() would then fail without naming the
    // screenshot.
    if (!r.running()) throw ScriptFailure(cannot + ": the game quit on that frame");
    if (!r.host().Screenshot(path.string())) {
      std::string why = "the picture could not be drawn";
      const std::vector<std::string>& log = r.LogSinceLaunch();
      // Searched from the newest line back, so an older failure for the same file is not reported
      // in place of this one.
      for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->find(path.string()) != std::string::npos) {
          why = *it;
          break;
        }
      }
      throw ScriptFailure(cannot + " (" + why + ")");
    }
    r.out() << "screenshot " << path.string() << "\n";
  }, "screenshot FILE.png");

  t.AddCommand("timings", [](ScenarioRunner& r, const Args& a) {
    a.Expect(0, 0);
    // After the game has closed, the figures that TearDown saved from the last host are printed.
    FrameTimings ft = r.running() ? r.host().timings() : r.lastTimings_;
    char buf[160];
    std::snprintf(buf, sizeof buf, "timings: %d frames, mean %.3f ms, p95 %.3f ms, max %.3f ms", ft.count, ft.mean,
                  ft.p95, ft.max);
    r.out() << buf << "\n";
  }, "timings");

  t.AddCommand("print", [](ScenarioRunner& r, const Args& a) {
    std::string line;
    for (size_t i = 0; i < a.size(); ++i) line += (i ? " " : "") + a.text(i);
    // Only the first {clock} is replaced, and only while a game runs; otherwise the text is
    // printed as written. The 7 is the length of "{clock}".
    if (line.find("{clock}") != std::string::npos && r.running()) {
      line.replace(line.find("{clock}"), 7, ScriptClock::Format(r.engine().clock().Utc()));
    }
    r.out() << line << "\n" << std::flush;  // seen as it happens by whoever watches the run
  }, "print TEXT");
}

}  // namespace engine
