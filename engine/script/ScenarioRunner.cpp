#include "engine/script/ScenarioRunner.h"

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

// "2026-12-27T09:00:00Z", "2026-12-27T18:00:00+09:00", "2026-12-27".
bool ParseClock(const std::string& s, ScenarioRunner::TimePoint& out) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, consumed = 0;
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &consumed) != 3) return false;
  size_t pos = static_cast<size_t>(consumed);
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    int n = 0;
    if (std::sscanf(s.c_str() + pos + 1, "%2d:%2d:%2d%n", &h, &mi, &sec, &n) != 3) return false;
    pos += 1 + static_cast<size_t>(n);
  }
  int millis = 0;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
      if (digits < 3) millis = millis * 10 + (s[pos] - '0');
      ++digits;
      ++pos;
    }
    for (; digits < 3; ++digits) millis *= 10;
  }
  int offset = 0;
  if (pos < s.size()) {
    if (s[pos] == 'Z' && pos + 1 == s.size()) {
      pos = s.size();
    } else if (s[pos] == '+' || s[pos] == '-') {
      int oh = 0, om = 0;
      if (std::sscanf(s.c_str() + pos + 1, "%2d:%2d", &oh, &om) != 2) return false;
      if (oh < 0 || oh > 14 || om < 0 || om > 59) return false;
      offset = (oh * 60 + om) * (s[pos] == '-' ? -1 : 1);
      pos = s.size();
    } else {
      return false;
    }
  }
  using namespace std::chrono;
  year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || sec < 0 || sec > 60) return false;
  out = time_point_cast<milliseconds>(sys_days(ymd)) + hours(h) + minutes(mi) + seconds(sec) + milliseconds(millis) -
        minutes(offset);
  return true;
}

// "+09:00", "-05:30", "+9", "UTC".
bool ParseZone(const std::string& s, int& minutes) {
  if (s == "UTC" || s == "Z" || s == "utc") {
    minutes = 0;
    return true;
  }
  if (s.size() < 2 || (s[0] != '+' && s[0] != '-')) return false;
  // Digits only, at most two a field: a second sign or an endless hour is no zone.
  size_t i = 1;
  auto field = [&](int& out) {
    const size_t start = i;
    while (i < s.size() && i - start < 2 && std::isdigit(static_cast<unsigned char>(s[i]))) {
      out = out * 10 + (s[i++] - '0');
    }
    return i > start;
  };
  int h = 0, m = 0;
  if (!field(h)) return false;
  if (i < s.size() && (s[i] != ':' || (++i, !field(m)))) return false;
  if (i != s.size() || h > 14 || m > 59) return false;
  minutes = (h * 60 + m) * (s[0] == '-' ? -1 : 1);
  return true;
}

std::string FormatClock(ScenarioRunner::TimePoint t) {
  const auto c = DeviceClock::CivilOf(t);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02dZ", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return buf;
}

// Splits "... timeout 10s" off the end of a wait-until line.
double TakeTimeout(ScriptArgs& args, double fallback) {
  const auto& w = args.words();
  if (w.size() >= 2 && !w[w.size() - 2].quoted && w[w.size() - 2].text == "timeout") {
    double s = args.Seconds(w.size() - 1);
    std::vector<ScriptWord> rest(w.begin(), w.end() - 2);
    args = ScriptArgs(std::move(rest));
    return s;
  }
  return fallback;
}

}  // namespace

ScenarioRunner::ScenarioRunner(ScenarioOptions options) : options_(std::move(options)), out_(&std::cout) {
  launchLink_ = options_.launchLink;
  if (!options_.language.empty()) {
    std::optional<SystemLanguage> lang = LanguageNamed(options_.language);
    if (lang) {
      language_ = static_cast<int>(*lang);
    } else {
      Log::Error("Scenario: no language '" + options_.language + "' (kor, jp or en); the environment's is kept");
    }
  }
  RegisterBuiltIns();
  FollowLog();
  logSinceLaunch_.clear();
}

std::optional<SystemLanguage> ScenarioRunner::LanguageNamed(const std::string& w) {
  if (w == "kor" || w == "ko" || w == "korean") return SystemLanguage::Korean;
  if (w == "jp" || w == "ja" || w == "japanese") return SystemLanguage::Japanese;
  if (w == "en" || w == "eng" || w == "english") return SystemLanguage::English;
  return std::nullopt;
}

void ScenarioRunner::FollowLog() {
  const uint64_t before = logCursor_;
  std::vector<std::string> fresh = Log::Follow(logCursor_);
  logLost_ += (logCursor_ - before) - fresh.size();
  logSinceLaunch_.insert(logSinceLaunch_.end(), std::make_move_iterator(fresh.begin()),
                         std::make_move_iterator(fresh.end()));
}

const std::vector<std::string>& ScenarioRunner::LogSinceLaunch() {
  FollowLog();
  return logSinceLaunch_;
}

ScenarioRunner::~ScenarioRunner() {
  host_.reset();
  engine_.reset();
}

bool ScenarioRunner::running() const { return engine_ != nullptr; }

Engine& ScenarioRunner::engine() {
  if (!engine_) throw ScriptFailure("the game is not running (launch it first)");
  return *engine_;
}

HeadlessHost& ScenarioRunner::host() {
  if (!host_) throw ScriptFailure("the game is not running (launch it first)");
  return *host_;
}

int ScenarioRunner::RunFile(const std::string& path, std::ostream& out, std::ostream& err) {
  std::ifstream probe(path);
  if (!probe) {
    err << path << ": cannot read the script\n";
    return 1;
  }
  std::ostringstream ss;
  ss << probe.rdbuf();
  return RunText(ss.str(), path, out, err);
}

int ScenarioRunner::RunText(const std::string& text, const std::string& fileName, std::ostream& out,
                            std::ostream& err) {
  out_ = &out;
  std::error_code ec;
  fs::path scriptPath(fileName);
  scriptDir_ = scriptPath.has_parent_path() ? fs::absolute(scriptPath.parent_path(), ec).string()
                                            : fs::current_path(ec).string();
  std::vector<ScriptLine> lines;
  try {
    lines = ScriptParser::Parse(text, fileName);
  } catch (const ScriptFailure& f) {
    err << f.what() << "\n";
    return 1;
  }
  int result = 0;
  for (const ScriptLine& line : lines) {
    try {
      commands_.Run(*this, line);
    } catch (const ScriptFailure& f) {
      err << line.file << ":" << line.number << ": " << line.source << "\n";
      if (f.isCheck()) {
        err << "  expected: " << f.expected() << "\n";
        err << "  found: " << f.found() << "\n";
      } else {
        err << "  error: " << f.what() << "\n";
      }
      result = 1;
      break;
    } catch (const std::exception& ex) {
      err << line.file << ":" << line.number << ": " << line.source << "\n  error: " << ex.what() << "\n";
      result = 1;
      break;
    }
  }
  try {
    if (running()) Quit();
  } catch (const std::exception& ex) {
    err << fileName << ": quitting at the end failed: " << ex.what() << "\n";
    result = 1;
  }
  out_ = &std::cout;
  return result;
}

void ScenarioRunner::ApplyDevice() {
  Engine& e = *engine_;
  if (clock_) {
    e.clock().Set(*clock_ + closedShift_);
  } else if (closedShift_.count() != 0) {
    e.clock().Shift(closedShift_);
  }
  closedShift_ = std::chrono::milliseconds(0);
  if (zoneMinutes_) e.clock().SetZoneOffsetMinutes(*zoneMinutes_);
  if (seed_) e.random().Seed(*seed_);
  if (language_) Application::setSystemLanguage(static_cast<SystemLanguage>(*language_));
  if (reachability_) Application::setInternetReachability(static_cast<NetworkReachability>(*reachability_));
}

void ScenarioRunner::Launch(const std::string& sceneName) {
  if (running()) throw ScriptFailure("the game is already running (quit first)");
  std::string scene = sceneName.empty() ? options_.startScene : sceneName;
  if (scene.empty()) throw ScriptFailure("no scene to launch");
  FollowLog();
  logSinceLaunch_.clear();
  logLost_ = 0;
  engine_ = std::make_unique<Engine>();
  try {
    HostConfig config;
    config.resourcesDir = options_.resourcesDir;
    config.dataDir = options_.dataDir;
    config.frameTime = options_.frameTime;
    host_ = std::make_unique<HeadlessHost>(config);
    ApplyDevice();
    if (!launchLink_.empty()) {
      engine_->Service<DeepLinkEvents>().absoluteURL = launchLink_;
      launchLink_.clear();
    }
    if (options_.onEngine) options_.onEngine(*engine_);
    if (!engine_->scenes().IsRegistered(scene)) throw ScriptFailure("no scene is registered as '" + scene + "'");
    lastScene_ = scene;
    engine_->scenes().RequestLoad(scene);
    Log::Info("Scenario: launch " + scene);
    Step(1);
  } catch (...) {
    host_.reset();
    engine_.reset();
    throw;
  }
}

void ScenarioRunner::Quit() {
  if (!running()) throw ScriptFailure("the game is not running");
  if (!Application::isQuitRequested()) {
    Input::Enqueue({InputEvent::Kind::Quit});
    try {
      Step(1);
    } catch (...) {
      // The engine goes down whatever the last frame did.
    }
  }
  if (engine_) TearDown();
}

void ScenarioRunner::Restart(const std::string& scene) {
  if (!running()) throw ScriptFailure("the game is not running");
  const std::string again = scene.empty() ? lastScene_ : scene;
  Log::Info("Scenario: restart without another frame");
  TearDown();
  Launch(again);
}

void ScenarioRunner::TearDown() {
  // The device keeps its clock and zone for the next launch.
  if (engine_->clock().isSet()) clock_ = engine_->clock().Utc();
  zoneMinutes_ = engine_->clock().zoneOffsetMinutes();
  lastTimings_ = host_->timings();
  host_.reset();
  engine_.reset();
}

int64_t ScenarioRunner::FramesLeft() const { return std::max<int64_t>(options_.frameCap - framesRun_, 0); }

void ScenarioRunner::ExpectFramesLeft(int64_t frames) const {
  // Refused before the first frame: running up to the cap first would only fail later and slower.
  if (frames > 1 && frames > FramesLeft()) {
    throw ScriptFailure(std::to_string(frames) + " frames would pass the run's cap of " +
                        std::to_string(options_.frameCap) + " frames (" + std::to_string(FramesLeft()) + " left)");
  }
}

int64_t ScenarioRunner::FramesIn(double seconds) const {
  if (!std::isfinite(seconds) || seconds < 0) throw ScriptFailure("a duration must be finite and not negative");
  const double frames = std::ceil(seconds / options_.frameTime - 1e-6);
  // Far past any cap, and still inside a 64-bit count.
  constexpr double kMostFrames = 1e18;
  if (!(frames <= kMostFrames)) throw ScriptFailure("a duration of more frames than a run can count");
  return std::max<int64_t>(static_cast<int64_t>(frames), 0);
}

void ScenarioRunner::Step(int64_t frames) {
  if (frames < 0) throw ScriptFailure("a negative frame count");
  ExpectFramesLeft(frames);
  for (int64_t i = 0; i < frames; ++i) {
    if (!running()) throw ScriptFailure("the game is not running (it quit)");
    if (framesRun_ >= options_.frameCap) {
      throw ScriptFailure("the run reached its cap of " + std::to_string(options_.frameCap) + " frames");
    }
    host_->Step(1);
    ++framesRun_;
    FollowLog();
    if (host_->quitRequested()) {
      // The game asked to stop: tear down as the window would.
      Log::Info("Scenario: the game quit");
      TearDown();
      return;
    }
  }
}

void ScenarioRunner::StepSeconds(double seconds) { Step(FramesIn(seconds)); }

bool ScenarioRunner::StepUntil(const std::function<bool()>& done, double timeoutSeconds) {
  const int64_t frames = FramesIn(timeoutSeconds);
  for (int64_t i = 0;; ++i) {
    if (done()) return true;
    if (i >= frames) return false;
    Step(1);
  }
}

std::string ScenarioRunner::ScriptRelative(const std::string& path) const {
  fs::path p(path);
  if (p.is_absolute()) return p.string();
  return (fs::path(scriptDir_) / p).lexically_normal().string();
}

GameObject* ScenarioRunner::FindObject(const std::string& path, bool includeInactive) const {
  if (!engine_) throw ScriptFailure("the game is not running (launch it first)");
  std::string_view p = path;
  if (!p.empty() && p.front() == '/') p.remove_prefix(1);
  size_t slash = p.find('/');
  if (slash == std::string_view::npos) {
    for (GameObject* go : engine_->ObjectsInOrder()) {
      if (go->name() == p && !go->destroyPending() && (includeInactive || go->activeInHierarchy())) return go;
    }
    return nullptr;
  }
  std::string_view first = p.substr(0, slash);
  std::string_view rest = p.substr(slash + 1);
  for (Scene* scene : engine_->scenes().loaded()) {
    for (GameObject* root : scene->roots()) {
      if (root->name() != first || root->destroyPending()) continue;
      Transform* t = root->transform()->Find(rest);
      if (!t) continue;
      GameObject* go = t->gameObject();
      if (!go->destroyPending() && (includeInactive || go->activeInHierarchy())) return go;
    }
  }
  return nullptr;
}

std::vector<Text*> ScenarioRunner::ShownTexts() const {
  std::vector<Text*> out;
  if (!engine_) return out;
  for (GameObject* go : engine_->ObjectsInOrder()) {
    if (!go->activeInHierarchy() || go->destroyPending()) continue;
    for (Text* t : go->GetComponents<Text>()) {
      if (t->enabled()) out.push_back(t);
    }
  }
  return out;
}

bool ScenarioRunner::ShowsExactly(const Text* t, const std::string& wanted) {
  if (t->text == wanted) return true;
  return t->supportRichText && TextLayout::StripMarkup(t->text) == wanted;
}

Text* ScenarioRunner::FindShownText(const std::string& text) const {
  for (Text* t : ShownTexts()) {
    if (ShowsExactly(t, text)) return t;
  }
  return nullptr;
}

bool ScenarioRunner::IsVisible(const Text* text) const {
  const auto* rect = dynamic_cast<const RectTransform*>(text->transform());
  if (!rect) return false;
  Vector2 c = rect->worldRect().center();
  if (c.x < 0 || c.y < 0 || c.x > Camera::kScreenWidth || c.y > Camera::kScreenHeight) return false;
  if (text->drawColor().a <= 0.0f) return false;
  for (const Transform* t = text->transform()->parent(); t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    const auto* mask = go->GetComponent<Mask>();
    const auto* rectMask = go->GetComponent<RectMask2D>();
    bool clips = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
    const auto* maskRect = dynamic_cast<const RectTransform*>(t);
    if (clips && maskRect && !maskRect->ContainsWorldPoint(c)) return false;
  }
  return true;
}

Vector2 ScenarioRunner::ScreenPointOf(GameObject* object) const {
  if (auto* rect = dynamic_cast<RectTransform*>(object->transform())) return rect->worldRect().center();
  Camera* camera = Camera::main();
  if (!camera) throw ScriptFailure("'" + object->name() + "' is a world object and there is no main camera");
  Vector3 world = object->transform()->position();
  if (auto* box = object->GetComponent<BoxCollider>()) world = box->worldCenter();
  Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

Vector2 ScenarioRunner::ScreenPointOf(const ScriptTarget& target) const {
  switch (target.kind) {
    case ScriptTarget::Kind::Point:
      return target.point;
    case ScriptTarget::Kind::Text: {
      Text* t = FindShownText(target.value);
      if (!t) throw ScriptFailure("no shown text " + target.Describe());
      return ScreenPointOf(t->gameObject());
    }
    case ScriptTarget::Kind::Path:
      break;
  }
  GameObject* go = FindObject(target.value, false);
  if (!go) {
    bool inactive = FindObject(target.value, true) != nullptr;
    throw ScriptFailure("no active object at '" + target.value + "'" + (inactive ? " (it is inactive)" : ""));
  }
  return ScreenPointOf(go);
}

void ScenarioRunner::Tap(Vector2 point) {
  Input::Enqueue({InputEvent::Kind::PointerMove, point});
  Input::Enqueue({InputEvent::Kind::PointerDown, point});
  Step(1);
  Input::Enqueue({InputEvent::Kind::PointerUp, point});
  Step(1);
}

void ScenarioRunner::Drag(Vector2 from, Vector2 to, int frames) {
  frames = std::max(frames, 1);
  ExpectFramesLeft(static_cast<int64_t>(frames) + 2);  // the press and the release take a frame each
  Input::Enqueue({InputEvent::Kind::PointerMove, from});
  Input::Enqueue({InputEvent::Kind::PointerDown, from});
  Step(1);
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    Input::Enqueue({InputEvent::Kind::PointerMove, Vector2::Lerp(from, to, t)});
    Step(1);
  }
  Input::Enqueue({InputEvent::Kind::PointerUp, to});
  Step(1);
}

void ScenarioRunner::RegisterBuiltIns() {
  using Args = ScriptArgs;
  ScriptCommandTable& t = commands_;

  // --- The device and its data ---
  t.AddCommand("fresh", [](ScenarioRunner& r, const Args& a) {
    a.Expect(0, 0);
    const std::string& dir = r.options_.dataDir;
    fs::path p = fs::absolute(dir).lexically_normal();
    const char* home = std::getenv("HOME");
    if (dir.empty() || p == p.root_path() || (home && p == fs::path(home).lexically_normal())) {
      throw ScriptFailure("refusing to empty the data folder '" + dir + "'");
    }
    std::error_code ec;
    if (fs::exists(p, ec)) {
      for (const auto& entry : fs::directory_iterator(p)) fs::remove_all(entry.path());
    }
    fs::create_directories(p, ec);
  }, "fresh");

  t.AddCommand("fixture", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    fs::path src = r.ScriptRelative(a.text(0));
    if (!fs::is_directory(src)) src = fs::absolute(a.text(0));
    if (!fs::is_directory(src)) throw ScriptFailure("no fixture folder '" + a.text(0) + "'");
    fs::create_directories(r.options_.dataDir);
    fs::copy(src, r.options_.dataDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }, "fixture DIR");

  t.AddCommand("clock", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    TimePoint tp;
    if (!ParseClock(a.text(0), tp)) a.Fail("expected a time like 2026-12-27T09:00:00Z, found '" + a.text(0) + "'");
    r.clock_ = tp;
    r.closedShift_ = std::chrono::milliseconds(0);
    if (r.running()) r.engine().clock().Set(tp);
  }, "clock 2026-12-27T09:00:00Z");

  t.AddCommand("zone", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    int minutes = 0;
    if (!ParseZone(a.text(0), minutes)) a.Fail("expected a zone like +09:00, found '" + a.text(0) + "'");
    r.zoneMinutes_ = minutes;
    if (r.running()) r.engine().clock().SetZoneOffsetMinutes(minutes);
  }, "zone +09:00");

  t.AddCommand("seed", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    r.seed_ = static_cast<uint32_t>(a.Integer(0, 0, std::numeric_limits<uint32_t>::max()));
    if (r.running()) r.engine().random().Seed(*r.seed_);
  }, "seed N");

  t.AddCommand("language", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    std::optional<SystemLanguage> lang = LanguageNamed(a.text(0));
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
      n = a.Flag(0) ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    }
    r.reachability_ = static_cast<int>(n);
    if (r.running()) Application::setInternetReachability(n);
  }, "reachability on|off|wifi|carrier");

  t.AddCommand("link", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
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
    auto amount = std::chrono::milliseconds(static_cast<int64_t>(std::llround(a.Seconds(0) * 1000.0)));
    if (r.running()) {
      r.engine().clock().Shift(amount);
    } else {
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

  t.AddCommand("relaunch", [](ScenarioRunner& r, const Args& a) {
    a.Expect(0, 1);
    if (r.running()) r.Quit();
    r.Launch(a.empty() ? std::string() : a.text(0));
  }, "relaunch [SCENE]");

  // --- Time ---
  t.AddCommand("wait", [](ScenarioRunner& r, const Args& a) {
    if (a.empty()) a.Fail("missing what to wait for");
    if (!a.word(0).quoted && a.text(0) == "until") {
      Args check = a.From(1);
      double timeout = TakeTimeout(check, r.options_.defaultTimeout);
      if (check.empty()) a.Fail("missing the check to wait for");
      // A bare quoted text waits for it to be shown.
      if (check.word(0).quoted) {
        std::vector<ScriptWord> words{{"shown", false}};
        for (const auto& w : check.words()) words.push_back(w);
        check = Args(std::move(words));
      }
      ScriptCheckResult last;
      bool held = r.StepUntil([&] {
        if (!r.running()) return false;
        last = r.commands_.Evaluate(r, check);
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
  }, "wait N | wait 2.5s | wait until CHECK... [timeout 10s]");

  // --- Input ---
  t.AddCommand("tap", [](ScenarioRunner& r, const Args& a) {
    a.Expect(1, 1);
    r.engine();
    r.Tap(r.ScreenPointOf(ScriptTarget::Parse(a.word(0))));
  }, "tap TARGET");

  t.AddCommand("drag", [](ScenarioRunner& r, const Args& a) {
    a.Expect(2, 4);
    int frames = 10;
    if (a.size() == 4) {
      if (a.text(2) != "frames") a.Fail("expected 'frames N' after the targets");
      frames = a.Int(3, 1);
    } else if (a.size() == 3) {
      a.Fail("expected 'frames N' after the targets");
    }
    r.engine();
    Vector2 from = r.ScreenPointOf(ScriptTarget::Parse(a.word(0)));
    Vector2 to = r.ScreenPointOf(ScriptTarget::Parse(a.word(1)));
    r.Drag(from, to, frames);
  }, "drag TARGET TARGET [frames N]");

  t.AddCommand("back", [](ScenarioRunner& r, const Args& a) {
    a.Expect(0, 0);
    r.engine();
    Input::Enqueue({InputEvent::Kind::BackKey});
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
    e.text = a.text(0);
    Input::Enqueue(std::move(e));
    r.Step(1);
  }, "type \"text\"");

  // --- Checks ---
  t.AddCommand("check", [](ScenarioRunner& r, const Args& a) {
    if (a.empty()) a.Fail("missing the check");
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
    const fs::path path = fs::absolute(a.text(0), ec);
    const std::string cannot = "cannot write the screenshot " + path.string();
    if (ec) throw ScriptFailure(cannot + ": " + ec.message());
    if (fs::is_directory(path, ec)) throw ScriptFailure(cannot + ": it is a folder");
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) throw ScriptFailure(cannot + ": its folder cannot be made (" + ec.message() + ")");
    // Taken after the frame has run, as the host would take a request, so its answer can be told.
    r.Step(1);
    if (!r.running()) throw ScriptFailure(cannot + ": the game quit on that frame");
    if (!r.host().Screenshot(path.string())) {
      std::string why = "the picture could not be drawn";
      const std::vector<std::string>& log = r.LogSinceLaunch();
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
    FrameTimings ft = r.running() ? r.host().timings() : r.lastTimings_;
    char buf[160];
    std::snprintf(buf, sizeof buf, "timings: %d frames, mean %.3f ms, p95 %.3f ms, max %.3f ms", ft.count, ft.mean,
                  ft.p95, ft.max);
    r.out() << buf << "\n";
  }, "timings");

  t.AddCommand("print", [](ScenarioRunner& r, const Args& a) {
    std::string line;
    for (size_t i = 0; i < a.size(); ++i) line += (i ? " " : "") + a.text(i);
    if (line.find("{clock}") != std::string::npos && r.running()) {
      line.replace(line.find("{clock}"), 7, FormatClock(r.engine().clock().Utc()));
    }
    r.out() << line << "\n" << std::flush;  // seen as it happens by whoever watches the run
  }, "print TEXT");
}

}  // namespace engine
