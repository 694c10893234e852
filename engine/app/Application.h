// The application as the game sees it: folders, version, language, device id, addresses, quitting,
// focus and pause, frame rate, orientation, deep links and screenshot requests.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SystemLanguage { Korean, Japanese, English, ChineseSimplified, ChineseTraditional, Unknown };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// What the application remembers for one engine; the static methods of Application read and write it.
struct ApplicationState {
  ApplicationState();
  std::string persistentDataPath;
  std::string version = "1.0.0";
  std::string installerName;
  std::string platformName = "Android";
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string deviceId;  // read from the data folder on first use
  std::string deviceIdFolder;  // the folder deviceId was read from
  std::vector<std::string> openedURLs;
  bool quitRequested = false;
  bool focused = true;
  bool paused = false;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int targetFrameRate = -1;
  int vSyncCount = 0;
  bool runInBackground = false;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  std::string screenshotRequest;
};

class Application {
 public:
  // The folder saves live in: the host sets it from --data-dir; else ~/.local/share/teashop (XDG).
  static std::string persistentDataPath();
  static void setPersistentDataPath(std::string path);

  static std::string version();
  static void setVersion(std::string version);
  // The store the game was installed from; empty for a side-loaded build.
  static std::string installerName();
  static void setInstallerName(std::string name);
  static std::string platformName();

  // From LANG / LC_ALL at start unless set.
  static SystemLanguage systemLanguage();
  static void setSystemLanguage(SystemLanguage language);
  // Reads "ko", "ja_JP.UTF-8", "zh_TW" and the like.
  static SystemLanguage LanguageFromLocale(std::string_view locale);

  // Made once per data folder and kept in a file there, so a relaunch is the same device.
  static std::string deviceUniqueIdentifier();

  // Opening an address is recorded and logged; nothing leaves the machine.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedURLs();

  // Asks the host to stop after this frame.
  // Milliseconds of processor time the calling thread has used (what a start-up costs the main thread,
  // whatever else the machine is doing).
  static double threadCpuMs();
  // Hands the heap's free memory back to the system, that of every thread's heap too (a worker's heap
  // otherwise keeps what it freed for itself).
  static void ReturnFreeMemory();

  static void Quit();
  static bool isQuitRequested();
  static void ClearQuit();

  static bool isFocused();
  static bool isPaused();
  // The engine calls these as focus and pause events arrive.
  static void NoteFocus(bool focused);
  static void NotePause(bool paused);

  static NetworkReachability internetReachability();
  static void setInternetReachability(NetworkReachability reachability);

  // -1 lets the host pick its own rate.
  static int targetFrameRate();
  static void setTargetFrameRate(int rate);
  static int vSyncCount();
  static void setVSyncCount(int count);
  static bool runInBackground();
  static void setRunInBackground(bool value);
  static ScreenOrientation orientation();
  static void setOrientation(ScreenOrientation orientation);
  // Kept here and copied to the input's flag.
  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool value);

  // The address the game was opened with (a launch or a later deep link); empty when none.
  static std::string absoluteURL();
  static int AddDeepLinkListener(std::function<void(const std::string&)> fn);
  static void RemoveDeepLinkListener(int id);

  // Asks the host to write the next drawn picture as a PNG at path.
  static void CaptureScreenshot(const std::string& path);
  // The pending screenshot path, cleared by the call; empty when none is asked for.
  static std::string TakeScreenshotRequest();

 private:
  static ApplicationState& State();
};

}  // namespace engine
