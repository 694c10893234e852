// Runs a scenario script against the real game in the headless host: sets up the device, launches,
// waits, taps, checks, and reports the first line that fails.
//
// A script is one command a line; '#' starts a comment; "double quotes" keep spaces in one word, with
// \" \\ and \n as escapes inside them.
// Durations are written 2.5s, 250ms, 10m, 1h or 2d (finite, at most 36500d); a bare number in `wait`
// counts frames. A number a command cannot honour (endless, out of its range, past the frame cap) fails
// its line.
//
// Device and data (before launch, or while running where it makes sense):
//   fresh                      empty the data folder
//   fixture DIR                copy a folder's contents into the data folder (relative to the script)
//   clock 2026-12-27T09:00:00Z set the device clock (UTC; a +09:00 suffix is read too)
//   zone +09:00                the device's time zone
//   seed N                     seed the random source
//   language kor|jp|en         the system language
//   reachability on|off        whether the network is reachable
//   link ADDRESS               the launch address before launch; a deep link while running
//   advance 3600s              move the device clock, running or closed
// The game's life:
//   launch [SCENE]             start a fresh engine on the data folder and load SCENE (default: the first)
//   quit                       send the quit event and tear the engine down
//   relaunch                   quit, then launch again with the same data folder and clock
// Time:
//   wait N | wait 2.5s         run N frames, or frames for that much game time
//   wait until CHECK... [timeout 10s]
//                              run frames until the check holds (30 s unless told); a bare "text"
//                              means `shown "text"`
// Input (through the same queue the window feeds):
//   tap TARGET                 pointer down one frame, up the next
//   drag TARGET TARGET [frames N]
//   back                       the back key
//   focus on|off, pause on|off the application events
//   type "text"                text entry into the focused field ("\n" submits)
// TARGET: an object path from a root (Canvas/Panel/Button), a shown text in quotes ("Start"), or a
// screen point @540,960. Widgets are hit at the centre of their rectangle, world objects where the main
// camera sees them.
// Checks (`check NAME ...`, or inside `wait until`):
//   text PATH "expected"       the Text on (or under) PATH shows exactly that
//   shown "text"               some active Text shows exactly that
//   not-shown "text"
//   visible "text"             a shown text whose centre is on screen and inside its masks (a list row
//   not-visible "text"         scrolled into view), or not
//   active PATH true|false     the object exists and is active in the hierarchy, or not
//   drawn PATH true|false      the image on PATH is in the frame's picture at its rectangle, or not
//   scene NAME                 the active scene
//   label PATH "expected"      the world label (TextMesh) on or under PATH shows exactly that, and is shown
//   log "fragment"             a recent log line holds it
//   no-log "fragment"          no log line since the last launch holds it
//   opened-url "fragment"      an address the game opened holds it
// Output:
//   screenshot FILE.png        the next drawn frame as a PNG (relative to the current folder); a path
//                              that cannot be written fails the line
//   timings                    frame count, mean, p95 and max frame cost in ms
//   print TEXT                 print a line; {clock} becomes the device's UTC time
//
// A failed check prints "FILE:LINE: <the line>", "  expected: ..." and "  found: ...". Every wait has a
// time-out and the whole run a frame cap, so a script never hangs.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/HeadlessHost.h"
#include "engine/math/Vector2.h"
#include "engine/script/ScriptCommandTable.h"
#include "engine/script/ScriptTarget.h"

namespace engine {

class Engine;
class GameObject;
class Text;
enum class SystemLanguage;

struct ScenarioOptions {
  std::string resourcesDir;
  std::string dataDir;
  // The scene `launch` loads when the script names none.
  std::string startScene;
  float frameTime = 1.0f / 60.0f;
  // The watchdog: frames a whole run may take, and the time-out of a wait that names none.
  int64_t frameCap = 2'000'000;
  double defaultTimeout = 30.0;
  // Called on every fresh engine before its first frame: registers the scenes (and prefabs).
  std::function<void(Engine&)> onEngine;
  // The address of the first launch (as a deep link on the command line would give it).
  std::string launchLink;
  // The device's language until a script says otherwise: a name LanguageNamed reads; empty keeps the
  // one the environment gives.
  std::string language;
};

class ScenarioRunner {
 public:
  explicit ScenarioRunner(ScenarioOptions options);
  ~ScenarioRunner();
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  // The commands and checks; the game adds its own here before running.
  ScriptCommandTable& commands() { return commands_; }

  // Runs a script; answers 0 when every line ran and held, else reports the failing line on err and
  // answers 1. The engine is torn down at the end either way.
  int RunFile(const std::string& path, std::ostream& out, std::ostream& err);
  int RunText(const std::string& text, const std::string& fileName, std::ostream& out, std::ostream& err);

  // What commands use.
  bool running() const;
  // The running engine; fails when the game is not running.
  Engine& engine();
  HeadlessHost& host();
  const ScenarioOptions& options() const { return options_; }
  std::ostream& out() { return *out_; }

  void Launch(const std::string& scene);
  void Quit();
  // The process dies where it stands: no quit event, and what the file writer has not landed is lost.
  void Kill();
  // Tears the engine down at once, without another frame (nothing the game does on a frame or a
  // quit event runs), then launches scene (the last one launched when empty): a restart after a wipe.
  void Restart(const std::string& scene);
  // Runs frames; fails when the game is not running or the frame cap is reached, and before the first
  // frame when the count is negative or would pass the cap.
  void Step(int64_t frames = 1);
  void StepSeconds(double seconds);
  // Runs frames until done() answers true, at most timeout seconds of game time; answers whether it held.
  bool StepUntil(const std::function<bool()>& done, double timeoutSeconds);

  // A path written in the script, made absolute against the script's folder.
  std::string ScriptRelative(const std::string& path) const;
  // The object at a path from a root ("Canvas/Panel/Button") or, without '/', the first by that name.
  GameObject* FindObject(const std::string& path, bool includeInactive) const;
  // Active, enabled Texts in scene order.
  std::vector<Text*> ShownTexts() const;
  // The Text showing exactly this (markup ignored), or none.
  Text* FindShownText(const std::string& text) const;
  // Whether the Text shows exactly that, markup ignored where it reads markup.
  static bool ShowsExactly(const Text* text, const std::string& wanted);
  // Whether a text can be seen: its centre on the screen, inside every mask above it, not faded out.
  bool IsVisible(const Text* text) const;
  // Where a tap on the target lands, in screen points; fails when the target is not there.
  Vector2 ScreenPointOf(const ScriptTarget& target) const;
  Vector2 ScreenPointOf(GameObject* object) const;

  // Every log line written since the last launch (since the runner was made, before any), and how
  // many the log's short history dropped before the runner could read them.
  const std::vector<std::string>& LogSinceLaunch();
  uint64_t LogLinesLost() const { return logLost_; }

  // "kor"/"korean"/"ko", "jp"/"japanese"/"ja", "en"/"english"/"eng"; none for any other word.
  static std::optional<SystemLanguage> LanguageNamed(const std::string& word);

  void Tap(Vector2 point);
  void Drag(Vector2 from, Vector2 to, int frames);

  // The device's UTC clock as the next launch will see it (or as the running engine sees it).
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

 private:
  // The built-in commands reach the runner's state as its own code does.
  friend class BuiltInCommands;
  void RegisterBuiltIns();
  int64_t FramesLeft() const;
  // Fails when a run of that many frames would pass the frame cap.
  void ExpectFramesLeft(int64_t frames) const;
  // The frames of game time a duration takes, rounded up; fails on a negative or endless one.
  int64_t FramesIn(double seconds) const;
  void ApplyDevice();
  void TearDown();
  // Reads the log lines written since the last read into logSinceLaunch_.
  void FollowLog();

  ScenarioOptions options_;
  ScriptCommandTable commands_;
  std::ostream* out_ = nullptr;
  std::string scriptDir_;

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<HeadlessHost> host_;
  std::string lastScene_;
  int64_t framesRun_ = 0;
  FrameTimings lastTimings_;

  // The device, kept across launches.
  std::optional<TimePoint> clock_;
  std::chrono::milliseconds closedShift_{0};
  std::optional<int> zoneMinutes_;
  std::optional<uint32_t> seed_;
  std::optional<int> language_;      // SystemLanguage
  std::optional<int> reachability_;  // NetworkReachability
  std::string launchLink_;

  uint64_t logCursor_ = 0;
  std::vector<std::string> logSinceLaunch_;
  uint64_t logLost_ = 0;
};

}  // namespace engine
