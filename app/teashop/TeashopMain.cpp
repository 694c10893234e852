#include "app/teashop/TeashopMain.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/teashop/GameScriptCommands.h"
#include "engine/app/Application.h"
#include "engine/app/DeepLinkEvents.h"
#include "engine/app/FileWriter.h"
#include "engine/app/SafeFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/HostConfig.h"
#include "engine/host/WindowHost.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpritePages.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameSettings.h"
#include "game/core/ItemManager.h"
#include "game/core/PassPhrases.h"
#include "game/core/TextCipher.h"
#include "game/data/TableCache.h"
#include "game/tutorial/Tutorial.h"
#include "platform/BackendService.h"

namespace fs = std::filesystem;

namespace {

std::string ExecutableDir(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) self = fs::absolute(argv0, ec);
  return self.parent_path().string();
}

// The XDG data folder: $XDG_DATA_HOME/teashop, else ~/.local/share/teashop.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "teashop").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : ".") / ".local" / "share" / "teashop").string();
}

// The exit code of a start refused because the game could not keep its save or has no tables: playing on
// would lose every save, or show an empty shop.
constexpr int kCannotStart = 2;
// The exit code of a run whose last progress never reached the disk (a full disk, a folder that
// refused writes until the end): it did not end as if all were well.
constexpr int kSaveNotKept = 3;

// A run's own result, or kSaveNotKept when it ended well but its save did not.
int WithSaveKept(int result) {
  if (engine::FileWriter::LostWrites() == 0) return result;
  std::cerr << "teashop: error: the save could not be written, so the last progress is not kept\n";
  return result == 0 ? kSaveNotKept : result;
}

// Why the data folder cannot hold the save, or nothing: the folder is made, and a file written there and
// removed as the save would be.
std::string DataFolderProblem(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return "it cannot be made (" + ec.message() + ")";
  if (!fs::is_directory(dir, ec)) return "it is not a folder";
  const std::string probe = (fs::path(dir) / ".write-probe").string();
  try {
    // Not flushed to the disk: the start does not wait for it, and the probe is removed at once.
    engine::SafeFile::WriteReplacing(probe, "probe");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  if (!fs::remove(probe, ec)) return "a file written there cannot be removed (" + ec.message() + ")";
  return {};
}

// Why the resources folder holds no game, or nothing; the item table stands for the tables the build
// writes together.
std::string ResourcesProblem(const std::string& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return "there is no such folder";
  const fs::path table = fs::path(dir) / game::TableCache::kFolder / game::ItemManager::kItemTable;
  const bool present = fs::is_regular_file(table, ec) && fs::file_size(table, ec) > 0 && !ec;
  if (!present) return "it has no item table " + table.string() + " (is it the built resources folder?)";
  return {};
}

// The game's first scene, where a run starts unless told otherwise.
constexpr const char* kFirstScene = "Splash";

// Builds the starting scene on a fresh engine: scenes registered, launch address set, first load asked.
bool Prepare(engine::Engine& engine, SceneRegistration registerScenes, const std::string& scene,
             const std::string& link, const std::string& language) {
  registerScenes(engine.scenes());
  if (!language.empty()) engine::Application::setSystemLanguage(*engine::ScenarioRunner::LanguageNamed(language));
  if (!engine.scenes().IsRegistered(scene)) {
    std::cerr << "teashop: no scene is registered as '" << scene << "'\n";
    return false;
  }
  if (!link.empty()) engine.Service<engine::DeepLinkEvents>().absoluteURL = link;
  engine.scenes().RequestLoad(scene);
  return true;
}

// The screen the player lands on, and the canvas whose widgets take the pointer there.
constexpr const char* kHallScene = "Main";
constexpr const char* kHallCanvas = "UIManager/UI_Hall/HallCanvas";

// The hall takes input once the main scene shows the hall canvas, its sprite pages have come in, and
// nothing on top of it (a loading cover, a popup) catches a touch in the middle of the screen.
bool HallInteractive() {
  if (engine::SceneManager::ActiveSceneName() != kHallScene) return false;
  if (engine::SpritePages::Loading()) return false;
  engine::GameObject* hall = engine::GameObject::Find(kHallCanvas);
  if (!hall || !hall->activeInHierarchy()) return false;
  std::vector<engine::Graphic*> hits = engine::Canvas::RaycastGraphics({540.0f, 960.0f});
  if (hits.empty()) return true;
  for (engine::Transform* t = hits.front()->transform(); t; t = t->parent()) {
    if (t == hall->transform()) return true;
  }
  return false;
}

// Says once, after a frame, that the hall took input, and how long the process took to get there.
class InteractiveWatch {
 public:
  explicit InteractiveWatch(std::chrono::steady_clock::time_point start) : start_(start) {}
  // Answers true from the first frame the hall takes input on.
  bool Check() {
    if (reached_) return true;
    ++frames_;
    if (!HallInteractive()) return false;
    reached_ = true;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    // The wall clock too, so a benchmark that started the process can tell exec to this frame, without the
    // quit that follows.
    const auto wall = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    engine::Log::Info("Start: hall interactive after " + std::to_string(ms) + " ms (" + std::to_string(frames_) +
                      " frames; main thread CPU " + std::to_string(engine::Application::threadCpuMs()) + " ms) at " +
                      std::to_string(wall.count()) + " ns");
    const game::TableCache& tables = game::TableCache::Current();
    engine::Log::Info("Start: " + std::to_string(tables.prefetched()) + " tables read ahead, " +
                      std::to_string(tables.readInline()) + " on the main thread, " + std::to_string(tables.jumped()) +
                      " of them there before their turn came");
    return true;
  }

 private:
  std::chrono::steady_clock::time_point start_;
  int frames_ = 0;
  bool reached_ = false;
};

}  // namespace

int TeashopMain(int argc, char** argv, SceneRegistration registerScenes) {
  const auto started = std::chrono::steady_clock::now();
  CLI::App app{"Tea Shop: a tea-shop management game. Without --headless it opens a window."};
  bool headless = false;
  std::string dataDir;
  std::string script;
  int frames = -1;
  std::string resources;
  std::string link;
  std::string scene;
  std::string language;
  bool exitWhenInteractive = false;
  bool openingTutorial = false;
  double frameLog = 0.0;
  app.add_flag("--headless", headless, "Run without a window (fixed-length frames, no display needed)");
  app.add_option("--data-dir", dataDir, "The persistent data folder (default: the XDG data folder)");
  std::string backend;
  app.add_option("--backend", backend,
                 "The back end's SQLite file or postgresql:// address (default: $TEASHOP_BACKEND, else "
                 "teashop-backend/backend.sqlite3 under the XDG "
                 "data home); two data folders on one back end are two devices of the same players");
  app.add_option("--script", script, "Run a scenario script headless and exit with its result")
      ->check(CLI::ExistingFile);
  app.add_option("--frames", frames, "Run this many frames and quit (with --script: the frame cap)")
      ->check(CLI::PositiveNumber);
  app.add_option("--resources", resources, "The built content folder (default: ../resources beside the program)");
  app.add_option("--link", link, "The address the game is opened with (a deep link)");
  app.add_option("--language", language,
                 "The device's language: kor, jp or en; the game shows Japanese for jp and Korean otherwise, and a "
                 "language saved in the game comes first (default: from LC_ALL, LC_MESSAGES or LANG; in a script, "
                 "its language lines win)")
      ->check(CLI::IsMember({"kor", "jp", "en"}));
  app.add_option("--scene", scene, "The scene to start in (default: the game's first scene, Splash)");
  std::string market;
  app.add_option("--market", market,
                 "The store the game sells through: google, onestore or other (as the setting \"market\" does; "
                 "default: the store that installed it)")
      ->check(CLI::IsMember({"google", "onestore", "other"}));
  app.add_flag("--opening-tutorial", openingTutorial,
               "A new game plays the opening script as its first play (as the setting \"opening_tutorial\" does)");
  app.add_flag("--exit-when-interactive", exitWhenInteractive,
               "Quit after the first frame the hall takes input on, logging the time it took (start-up timing)");
  // CLI's own positive check lets "nan" through.
  const CLI::Validator positiveSeconds(
      [](std::string& word) -> std::string {
        char* end = nullptr;
        const double v = std::strtod(word.c_str(), &end);
        if (word.empty() || *end != '\0' || !std::isfinite(v) || v <= 0) {
          return "expected a finite number of seconds above 0, found '" + word + "'";
        }
        return {};
      },
      "SECONDS");
  app.add_option("--frame-log", frameLog, "In the window: log the CPU a frame costs every this many seconds")
      ->check(positiveSeconds);
  CLI11_PARSE(app, argc, argv);

  if (!backend.empty()) platform::BackendService::SetDefaultPath(backend);
  if (openingTutorial) game::GameSettings::SetOverride(game::Tutorial::kSettingKey, "true");
  if (!market.empty()) game::GameSettings::SetOverride("market", market);
  if (resources.empty()) resources = (fs::path(ExecutableDir(argv[0])) / ".." / "resources").lexically_normal().string();
  if (dataDir.empty()) dataDir = DefaultDataDir();
  // Checked before any mode starts, so a window, a headless run and a script all refuse alike.
  if (const std::string why = ResourcesProblem(resources); !why.empty()) {
    std::cerr << "teashop: cannot start: the resources folder " << resources << " holds no game: " << why << "\n";
    return kCannotStart;
  }
  if (const std::string why = DataFolderProblem(dataDir); !why.empty()) {
    std::cerr << "teashop: cannot start: the data folder " << dataDir << " cannot keep the save: " << why << "\n";
    return kCannotStart;
  }
  if (scene.empty()) scene = kFirstScene;
  // OpenSSL's first use and the keys of the tables and the save, ready before the save is read; the
  // worker is waited for on every way out, before OpenSSL's clean-up at exit.
  game::TextCipher::PrepareAhead({game::PassPhrases::Table(), game::PassPhrases::Save()});
  struct FinishCipher {
    ~FinishCipher() { game::TextCipher::FinishAhead(); }
  } finishCipher;

  if (!script.empty()) {
    // A script's frames run faster than any back end: each frame takes the answers of the one before.
    platform::BackendService::SetSettleEachFrame(true);
    engine::ScenarioOptions options;
    options.resourcesDir = resources;
    options.dataDir = dataDir;
    options.startScene = scene;
    options.launchLink = link;
    options.language = language;
    if (frames > 0) options.frameCap = frames;
    options.onEngine = [registerScenes](engine::Engine& engine) { registerScenes(engine.scenes()); };
    engine::ScenarioRunner runner(options);
    game::GameScriptCommands::Register(runner);
    const int result = runner.RunFile(script, std::cout, std::cerr);
    return WithSaveKept(result);
  }

  engine::HostConfig config;
  config.resourcesDir = resources;
  config.dataDir = dataDir;
  config.frameLogSeconds = frameLog;

  if (headless) {
    {
      engine::Engine engine;
      engine::Resources::setResourcesDir(config.resourcesDir);
      // Read while the scenes are registered and the splash starts the back end and the tables.
      engine::Resources::ReadManifestAhead();
      engine::HeadlessHost host(config);
      if (!Prepare(engine, registerScenes, scene, link, language)) return 1;
      InteractiveWatch watch(started);
      for (int ran = 0; frames <= 0 || ran < frames; ++ran) {
        if (host.Step(1) != 1) break;
        if (exitWhenInteractive && watch.Check()) break;
      }
      engine.SendQuit();
    }
    return WithSaveKept(0);
  }

  int result = 0;
  {
    engine::Engine engine;
    // Read while the window opens, the scenes are registered and the splash starts its work.
    engine::Resources::setResourcesDir(config.resourcesDir);
    engine::Resources::ReadManifestAhead();
    engine::WindowHost window(config);
    if (!window.ok()) {
      std::cerr << "teashop: cannot open a window (try --headless)\n";
      return 1;
    }
    if (!Prepare(engine, registerScenes, scene, link, language)) return 1;
    InteractiveWatch watch(started);
    int left = frames;
    // Asked before each frame, so the watch sees the frame before it has run and drawn.
    bool ranOne = false;
    result = window.Run([&] {
      if (exitWhenInteractive && ranOne && watch.Check()) return false;
      ranOne = true;
      return frames <= 0 || left-- > 0;
    });
  }
  return WithSaveKept(result);
}
