/*
 * Answers the game's questions about its surroundings and records its requests in one
 * ApplicationState, which State() fetches from the current engine on every call. Quitting, frame
 * rate, orientation and screenshots are just values stored here, for the host to read and act on.
 * The device id is the one value that reaches the disk, and it follows persistentDataPath.
 * Multi-touch and deep links are passed on to the Input and DeepLinkEvents services instead.
 */
#include "engine/app/Application.h"

#include <cstdlib>
#include <ctime>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/app/DeepLinkEvents.h"
#include "engine/app/SafeFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string EnvOr(const char* name) {
  const char* v = std::getenv(name);
  // Building a std::string from null is undefined, so an unset variable becomes empty, and callers
  // treat unset and empty alike.
  return v ? std::string(v) : std::string();
}

std::string DefaultDataPath() {
  std::string xdg = EnvOr("XDG_DATA_HOME");
  // XDG_DATA_HOME=/data gives /data/teashop; with HOME=/home/u alone it is
  // /home/u/.local/share/teashop; with neither, the path is relative to the working directory.
  if (!xdg.empty()) return (fs::path(xdg) / "teashop").string();
  std::string home = EnvOr("HOME");
  if (home.empty()) home = ".";
  return (fs::path(home) / ".local" / "share" / "teashop").string();
}

SystemLanguage LanguageFromEnvironment() {
  // LC_ALL overrides everything, as the C library reads it.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string v = EnvOr(name);
    // The first non-empty variable decides, even when its language is not supported: LC_ALL=fr_FR
    // with LANG=ko_KR gives Unknown, not Korean.
    if (!v.empty()) return Application::LanguageFromLocale(v);
  }
  return SystemLanguage::English;
}

std::string NewDeviceId() {
  std::random_device rd;
  // The cast must come before the shift, since shifting a 32-bit value by 32 is undefined.
  std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
  std::uniform_int_distribution<int> digit(0, 15);
  static const char* kHex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id.push_back(kHex[digit(gen)]);
  return id;
}

bool IsDeviceId(const std::string& s) {
  // A missing or empty file yields an empty string, which fails here and so leads to a new id.
  // Shorter ids than the 32 digits made above pass from 8 digits up, in either case.
  if (s.size() < 8) return false;
  for (char c : s) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

ApplicationState::ApplicationState()
    : persistentDataPath(DefaultDataPath()), systemLanguage(LanguageFromEnvironment()) {}

ApplicationState& Application::State() { return Engine::Get().Service<ApplicationState>(); }

std::string Application::persistentDataPath() { return State().persistentDataPath; }
void Application::setPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }

std::string Application::version() { return State().version; }
void Application::setVersion(std::string version) { State().version = std::move(version); }
std::string Application::installerName() { return State().installerName; }
void Application::setInstallerName(std::string name) { State().installerName = std::move(name); }
std::string Application::platformName() { return State().platformName; }
SystemLanguage Application::systemLanguage() { return State().systemLanguage; }
void Application::setSystemLanguage(SystemLanguage language) { State().systemLanguage = language; }

SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
  std::string s(locale);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "C.UTF-8" names no language, so it counts as English like plain "C"; this has to be settled
  // before the cut below reduces it to "c", which would end as Unknown.
  if (s.empty() || s == "c" || s == "posix" || s.rfind("c.", 0) == 0) return SystemLanguage::English;
  std::string lang = s.substr(0, s.find_first_of("_-.@"));
  if (lang == "ko") return SystemLanguage::Korean;
  if (lang == "ja") return SystemLanguage::Japanese;
  if (lang == "en") return SystemLanguage::English;
  if (lang == "zh") {
    // "zh_TW.UTF-8" is "zh_tw.utf-8" by now and matches "tw", so it is Traditional; "zh_CN" and
    // bare "zh" match nothing and become Simplified.
    bool traditional = s.find("tw") != std::string::npos || s.find("hk") != std::string::npos ||
                       s.find("mo") != std::string::npos || s.find("hant") != std::string::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  return SystemLanguage::Unknown;
}

std::string Application::deviceUniqueIdentifier() {
  ApplicationState& st = State();
  // The cached id holds only for the folder it came from: after setPersistentDataPath names
  // another one, the next call reads or creates the id there.
  if (!st.deviceId.empty() && st.deviceIdFolder == st.persistentDataPath) return st.deviceId;
  fs::path file = fs::path(st.persistentDataPath) / "device_id";
  std::string id;
  {
    std::ifstream in(file);
    if (in) std::getline(in, id);
  }
  if (!IsDeviceId(id)) {
    id = NewDeviceId();
    std::error_code ec;
    fs::create_directories(st.persistentDataPath, ec);
    // A failed write is logged and the id still serves this run from the cache; the next start
    // finds no valid file and makes another.
    try {
      SafeFile::WriteAtomic(file.string(), id + "\n");
    } catch (const std::exception&) {
      Log::Warning("Application: cannot keep the device id in " + file.string());
    }
  }
  st.deviceId = id;
  st.deviceIdFolder = st.persistentDataPath;
  return id;
}

void Application::OpenURL(const std::string& url) {
  State().openedURLs.push_back(url);
  Log::Info("Application: open URL " + url);
}
const std::vector<std::string>& Application::openedURLs() { return State().openedURLs; }

void Application::Quit() {
  // Repeated calls log once, until ClearQuit resets the flag.
  if (!State().quitRequested) Log::Info("Application: quit requested");
  State().quitRequested = true;
}
double Application::threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  // 2 s and 500,000,000 ns give 2000 + 500 = 2500 ms.
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void Application::ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

bool Application::isQuitRequested() { return State().quitRequested; }
void Application::ClearQuit() { State().quitRequested = false; }

bool Application::isFocused() { return State().focused; }
bool Application::isPaused() { return State().paused; }
void Application::NoteFocus(bool focused) { State().focused = focused; }
void Application::NotePause(bool paused) { State().paused = paused; }

NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::setInternetReachability(NetworkReachability reachability) { State().reachability = reachability; }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::setTargetFrameRate(int rate) { State().targetFrameRate = rate; }
int Application::vSyncCount() { return State().vSyncCount; }
void Application::setVSyncCount(int count) { State().vSyncCount = count; }
bool Application::runInBackground() { return State().runInBackground; }
void Application::setRunInBackground(bool value) { State().runInBackground = value; }
ScreenOrientation Application::orientation() { return State().orientation; }
void Application::setOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
// The flag lives in Input alone; ApplicationState holds no copy to keep in step.
bool Application::multiTouchEnabled() { return Engine::Get().Service<Input>().multiTouchEnabled; }
void Application::setMultiTouchEnabled(bool value) { Engine::Get().Service<Input>().multiTouchEnabled = value; }

std::string Application::absoluteURL() { return Engine::Get().Service<DeepLinkEvents>().absoluteURL; }
int Application::AddDeepLinkListener(std::function<void(const std::string&)> fn) {
  return Engine::Get().Service<DeepLinkEvents>().AddListener(std::move(fn));
}
void Application::RemoveDeepLinkListener(int id) { Engine::Get().Service<DeepLinkEvents>().RemoveListener(id); }

void Application::CaptureScreenshot(const std::string& path) {
  State().screenshotRequest = path;
  Log::Info("Application: screenshot requested " + path);
}
std::string Application::TakeScreenshotRequest() {
  std::string path;
  // Swapping with an empty string hands each request out once; a second CaptureScreenshot before
  // this call replaces the first path.
  path.swap(State().screenshotRequest);
  return path;
}

}  // namespace engine
