/*
 * Runs a scenario script line by line against a game in a headless host. RunText parses the text
 * and hands each line to the command table, whose handlers call back into the launch, step, lookup
 * and pointer methods here. Frames run only through Step, which counts them against the cap,
 * gathers the log and tears down when the game quits. Device settings live in the runner:
 * ApplyDevice puts them into each new engine, and TearDown takes the clock and zone back. The
 * engine is made before the host and destroyed after it.
 */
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
#include "engine/script/BuiltInCommands.h"
#include "engine/script/ScriptFailure.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"

namespace engine {

namespace fs = std::filesystem;


ScenarioRunner::ScenarioRunner(ScenarioOptions options) : options_(std::move(options)), out_(&std::cout) {
  // Reads options_ and not the parameter, which has been moved from.
  launchLink_ = options_.launchLink;
  if (!options_.language.empty()) {
    std::optional<SystemLanguage> lang = LanguageNamed(options_.language);
    if (lang) {
      language_ = static_cast<int>(*lang);
    } else {
      // An unknown language is logged and leaves language_ unset, so ApplyDevice does not touch
      // the language at launch.
      Log::Error("Scenario: no language '" + options_.language + "' (kor, jp or en); the environment's is kept");
    }
  }
  RegisterBuiltIns();
  // Moves the cursor past what was logged so far; those lines are then dropped.
  FollowLog();
  logSinceLaunch_.clear();
}

// Matching is case-sensitive, so "KOR" gives no language.
std::optional<SystemLanguage> ScenarioRunner::LanguageNamed(const std::string& w) {
  if (w == "kor" || w == "ko" || w == "korean") return SystemLanguage::Korean;
  if (w == "jp" || w == "ja" || w == "japanese") return SystemLanguage::Japanese;
  if (w == "en" || w == "eng" || w == "english") return SystemLanguage::English;
  return std::nullopt;
}

void ScenarioRunner::FollowLog() {
  const uint64_t before = logCursor_;
  std::vector<std::string> fresh = Log::Follow(logCursor_);
  // The cursor also advances over lines the log could no longer hand out. If it moves from 100 to
  // 150 and 40 lines come back, 10 are counted as lost.
  logLost_ += (logCursor_ - before) - fresh.size();
  logSinceLaunch_.insert(logSinceLaunch_.end(), std::make_move_iterator(fresh.begin()),
                         std::make_move_iterator(fresh.end()));
}

const std::vector<std::string>& ScenarioRunner::LogSinceLaunch() {
  // Pulls first, so lines logged after the last frame are included. The result refers to the live
  // list, which the next call can extend and a launch clears.
  FollowLog();
  return logSinceLaunch_;
}

ScenarioRunner::~ScenarioRunner() {
  // The host was made after the engine, so it goes first; the explicit resets keep this
  // independent of the member order.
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
  // For an empty file this sets the stream's fail state, but str() still yields an empty text to
  // run.
  ss << probe.rdbuf();
  return RunText(ss.str(), path, out, err);
}

int ScenarioRunner::RunText(const std::string& text, const std::string& fileName, std::ostream& out,
                            std::ostream& err) {
  out_ = &out;
  std::error_code ec;
  fs::path scriptPath(fileName);
  // The base for ScriptRelative. A bare file name has no parent path, so the working directory is
  // used.
  scriptDir_ = scriptPath.has_parent_path() ? fs::absolute(scriptPath.parent_path(), ec).string()
                                            : fs::current_path(ec).string();
  std::vector<ScriptLine> lines;
  try {
    // The whole script is parsed before its first line runs, so a parse error further down stops
    // it before the game is touched.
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
      // Library errors land here too, such as those of file system calls made without an error
      // code. As with a ScriptFailure, the first failing line ends the script.
      break;
    } catch (const std::exception& ex) {
      err << line.file << ":" << line.number << ": " << line.source << "\n  error: " << ex.what() << "\n";
      result = 1;
      break;
    }
  }
  try {
    // A game left running is closed even after a failed line, and trouble in doing so fails the
    // run.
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
  // With a clock of 09:00 and a shift of 3600000 ms the game starts at 10:00. With no clock set,
  // the engine's own time is shifted instead.
  if (clock_) {
    e.clock().Set(*clock_ + closedShift_);
  } else if (closedShift_.count() != 0) {
    e.clock().Shift(closedShift_);
  }
  // Cleared once applied: TearDown reads back a clock that already contains the shift, so keeping
  // it would add it again at the next launch.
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
  // Reads up to the present before clearing, so that LogSinceLaunch starts with this launch and
  // holds nothing from the game before.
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
    // Done before the scene is requested, so the first frame already runs with the scripted clock,
    // seed, language and network state.
    ApplyDevice();
    if (!launchLink_.empty()) {
      engine_->Service<DeepLinkEvents>().absoluteURL = launchLink_;
      launchLink_.clear();
    }
    // The hook runs before the scene name is looked up, so it can still register scenes.
    if (options_.onEngine) options_.onEngine(*engine_);
    if (!engine_->scenes().IsRegistered(scene)) throw ScriptFailure("no scene is registered as '" + scene + "'");
    // Remembered for Restart, and only once the name is known to be registered.
    lastScene_ = scene;
    engine_->scenes().RequestLoad(scene);
    Log::Info("Scenario: launch " + scene);
    Step(1);
  } catch (...) {
    // A failed launch must leave no engine behind, or running() would stay true and the next
    // launch would be refused.
    host_.reset();
    engine_.reset();
    throw;
  }
}

void ScenarioRunner::Quit() {
  if (!running()) throw ScriptFailure("the game is not running");
  // If a quit is already requested, no further event or frame is needed and only the teardown is
  // left.
  if (!Application::isQuitRequested()) {
    Input::Enqueue({InputEvent::Kind::Quit});
    try {
      Step(1);
    } catch (...) {
      // The engine goes down whatever the last frame did.
    }
  }
  // Step has usually torn the game down by now, when the host reported the quit. This covers a
  // last frame that threw.
  if (engine_) TearDown();
}

void ScenarioRunner::Kill() {
  if (!running()) throw ScriptFailure("the game is not running");
  Log::Info("Scenario: the game is killed");
  // Unlike Quit, no last frame runs, and the file writer is told to abandon its work before the
  // engine and host go.
  FileWriter::Get().Abandon();
  TearDown();
}

void ScenarioRunner::Restart(const std::string& scene) {
  if (!running()) throw ScriptFailure("the game is not running");
  // Launch would turn an empty name into the start scene, so the last launched scene is filled in
  // here.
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

// framesRun_ is not reset by a launch, so the cap covers all launches of this runner together.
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
  // Rounds up to whole frames: at 0.02 s a frame, 2.51 s is 125.5 and becomes 126. The small
  // subtraction keeps a division that lands just above 125 from costing an extra frame.
  const double frames = std::ceil(seconds / options_.frameTime - 1e-6);
  // Far past any cap, and still inside a 64-bit count.
  constexpr double kMostFrames = 1e18;
  // Written as a negation so that a NaN, as from zero seconds over a zero frame time, is refused
  // too. Casting such a value to an integer would be undefined.
  if (!(frames <= kMostFrames)) throw ScriptFailure("a duration of more frames than a run can count");
  return std::max<int64_t>(static_cast<int64_t>(frames), 0);
}

void ScenarioRunner::Step(int64_t frames) {
  if (frames < 0) throw ScriptFailure("a negative frame count");
  ExpectFramesLeft(frames);
  // Zero frames do nothing, even with no game running.
  for (int64_t i = 0; i < frames; ++i) {
    if (!running()) throw ScriptFailure("the game is not running (it quit)");
    if (framesRun_ >= options_.frameCap) {
      throw ScriptFailure("the run reached its cap of " + std::to_string(options_.frameCap) + " frames");
    }
    host_->Step(1);
    ++framesRun_;
    // Gathered after each frame rather than at the end, so a long step leaves fewer lines waiting
    // in the log.
    FollowLog();
    if (host_->quitRequested()) {
      // The game asked to stop: tear down as the window would.
      Log::Info("Scenario: the game quit");
      TearDown();
      // The remaining frames are dropped without an error; the next Step that asks for a frame
      // reports that the game quit.
      return;
    }
  }
}

void ScenarioRunner::StepSeconds(double seconds) { Step(FramesIn(seconds)); }

bool ScenarioRunner::StepUntil(const std::function<bool()>& done, double timeoutSeconds) {
  const int64_t frames = FramesIn(timeoutSeconds);
  for (int64_t i = 0;; ++i) {
    // Asked before the first frame and again after each one, so a timeout of 100 frames gives up
    // to 101 evaluations and a timeout of zero still gives one.
    if (done()) return true;
    if (i >= frames) return false;
    Step(1);
  }
}

std::string ScenarioRunner::ScriptRelative(const std::string& path) const {
  fs::path p(path);
  if (p.is_absolute()) return p.string();
  // A script in /a/scripts that names ../data gets /a/data.
  return (fs::path(scriptDir_) / p).lexically_normal().string();
}

GameObject* ScenarioRunner::FindObject(const std::string& path, bool includeInactive) const {
  if (!engine_) throw ScriptFailure("the game is not running (launch it first)");
  std::string_view p = path;
  // The leading slash is optional and does not tie a single name to the roots: "/Menu" finds the
  // same object as "Menu".
  if (!p.empty() && p.front() == '/') p.remove_prefix(1);
  size_t slash = p.find('/');
  // A single name matches an object at any depth, the first in the engine's order.
  if (slash == std::string_view::npos) {
    for (GameObject* go : engine_->ObjectsInOrder()) {
      if (go->name() == p && !go->destroyPending() && (includeInactive || go->activeInHierarchy())) return go;
    }
    return nullptr;
  }
  // "/Canvas/Shop/Buy" splits into the root name "Canvas" and the rest "Shop/Buy", which is looked
  // up below that root.
  std::string_view first = p.substr(0, slash);
  std::string_view rest = p.substr(slash + 1);
  for (Scene* scene : engine_->scenes().loaded()) {
    for (GameObject* root : scene->roots()) {
      if (root->name() != first || root->destroyPending()) continue;
      Transform* t = root->transform()->Find(rest);
      if (!t) continue;
      GameObject* go = t->gameObject();
      // Roots may share a name, so a match that is inactive or being destroyed only moves the
      // search on to the next root.
      if (!go->destroyPending() && (includeInactive || go->activeInHierarchy())) return go;
    }
  }
  return nullptr;
}

std::vector<Text*> ScenarioRunner::ShownTexts() const {
  std::vector<Text*> out;
  // With no game the list is empty and nothing is thrown, so callers that need a game must ask for
  // it themselves.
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
  // The raw text counts as well as the stripped one, so a word in bold tags can be asked for with
  // or without its tags. Either way the whole text must match, not a part of it.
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
  const auto* rect = RectTransform::Of(text->transform());
  if (!rect) return false;
  // Visibility is judged by the centre alone: a text half off the screen still counts while its
  // centre is on it.
  Vector2 c = rect->worldRect().center();
  if (c.x < 0 || c.y < 0 || c.x > Camera::kScreenWidth || c.y > Camera::kScreenHeight) return false;
  if (text->drawColor().a <= 0.0f) return false;
  // Each ancestor is tested, since any enabled mask on the way up can cut the text off. A mask
  // without a RectTransform is passed over.
  for (const Transform* t = text->transform()->parent(); t; t = t->parent()) {
    const GameObject* go = t->gameObject();
    const auto* mask = go->GetComponent<Mask>();
    const auto* rectMask = go->GetComponent<RectMask2D>();
    bool clips = (mask && mask->enabled()) || (rectMask && rectMask->enabled());
    const auto* maskRect = RectTransform::Of(t);
    if (clips && maskRect && !maskRect->ContainsWorldPoint(c)) return false;
  }
  return true;
}

Vector2 ScenarioRunner::ScreenPointOf(GameObject* object) const {
  // For a UI object the centre of its world rectangle is already the screen point; other objects
  // go through the main camera.
  if (auto* rect = RectTransform::Of(object->transform())) return rect->worldRect().center();
  Camera* camera = Camera::main();
  if (!camera) throw ScriptFailure("'" + object->name() + "' is a world object and there is no main camera");
  Vector3 world = object->transform()->position();
  // The collider's centre is preferred, as the object's origin may lie away from the area that
  // takes the tap.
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
    // Looked up a second time only for the message, to tell an inactive object from one that is
    // not there.
    bool inactive = FindObject(target.value, true) != nullptr;
    throw ScriptFailure("no active object at '" + target.value + "'" + (inactive ? " (it is inactive)" : ""));
  }
  return ScreenPointOf(go);
}

void ScenarioRunner::Tap(Vector2 point) {
  Input::Enqueue({InputEvent::Kind::PointerMove, point});
  Input::Enqueue({InputEvent::Kind::PointerDown, point});
  // Press and release get a frame each, so a tap costs two. If the game quits on the press, the
  // second Step fails.
  Step(1);
  Input::Enqueue({InputEvent::Kind::PointerUp, point});
  Step(1);
}

void ScenarioRunner::Drag(Vector2 from, Vector2 to, int frames) {
  frames = std::max(frames, 1);
  // A drag of 10 frames needs 12, and is refused whole rather than stopped with the pointer still
  // down.
  ExpectFramesLeft(static_cast<int64_t>(frames) + 2);  // the press and the release take a frame each
  Input::Enqueue({InputEvent::Kind::PointerMove, from});
  Input::Enqueue({InputEvent::Kind::PointerDown, from});
  Step(1);
  for (int i = 1; i <= frames; ++i) {
    // Counting from 1 makes t run from 0.1 to 1 for 10 frames, so the last move reaches the end
    // point before the release.
    float t = static_cast<float>(i) / static_cast<float>(frames);
    Input::Enqueue({InputEvent::Kind::PointerMove, Vector2::Lerp(from, to, t)});
    Step(1);
  }
  Input::Enqueue({InputEvent::Kind::PointerUp, to});
  Step(1);
}

void ScenarioRunner::RegisterBuiltIns() { BuiltInCommands::Register(commands_); }

}  // namespace engine
