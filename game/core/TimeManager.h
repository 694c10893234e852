// The game's clock: frame time under a pausable game time scale, the UTC time texts every timer stores,
// and a second "now" fetched from daytime servers in a background thread.
#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class TimeManager : public Singleton<TimeManager> {
 public:
  static constexpr const char* kTypeName = "TimeManager";
  // A UTC date-time to the millisecond.
  using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
  // 0001-01-01 00:00:00: no time set, no time fetched.
  static constexpr DateTime kMinDateTime =
      std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1};
  // "yyyyMMddHHmmss", always UTC.
  static constexpr const char* kTimeTextFormat = "yyyyMMddHHmmss";
  // Settings read at creation: the server list, the pause between fetch attempts, the client's time-out.
  static constexpr const char* kServersSetting = "daytime_servers";
  static constexpr const char* kRetrySetting = "daytime_retry_ms";
  static constexpr const char* kTimeoutSetting = "daytime_timeout_ms";
  static constexpr int64_t kDefaultRetryMs = 60000;
  static constexpr int64_t kDefaultTimeoutMs = 5000;

  TimeManager();
  ~TimeManager() override;

  // A second manager removes itself; the first reads the server list and starts the fetch.
  void Awake() override;
  // Records the frame time and counts the time played in "Main" since the last fetch.
  void Update() override;
  // Stops the fetch thread (every scene change disables the manager).
  void OnDisable() override;

  // Game time.
  float DELTA_TIME() const { return m_fDeltaTime * m_fTimeScale; }
  // The hall's menu keeps running while the game is paused.
  float DELTA_TIME_HALL() const { return m_fDeltaTime * m_fTimeScale_Hall; }
  // The engine's current frame time under the game scale.
  float DELTA_TIME_SEPRATE() const;
  // Stops game time; a second Pause changes nothing, and one Resume ends any number of them.
  void Pause();
  void Resume();

  // Clock and time texts.
  static DateTime Get_LocalTime_By_DateTime();
  // The game keeps its days on Korean time whatever the device's zone: UTC plus nine hours.
  static constexpr std::chrono::hours kGameZoneOffset{9};
  // The device's UTC clock moved onto the game's zone; its date is the game day.
  static DateTime Get_GameTime() { return Get_LocalTime_By_DateTime() + kGameZoneOffset; }
  // The game day as the number yyyyMMdd.
  static int Get_GameToday();
  static std::string Get_LocalTime_By_String_For_Harvest();
  // The fetched time advanced by the time played since, or the device's clock while there is none.
  std::string Get_LocalTime_By_String() const;
  // The end-time text of a timer of that many seconds from now.
  static std::string Calculate_DestTime(float seconds);
  // The start text plus the seconds; "" for "", throws when the start does not parse.
  static std::string Calculate_DestTime(const std::string& start, float seconds);
  // Seconds from now to that time, negative once past; 0 when the text does not parse.
  static double Calculate_TimeDiff(const std::string& end);
  static double Calculate_TimeDiff(DateTime end);
  // Seconds from the first time to the second; 0 when either is ""; throws when either does not parse.
  static double Calculate_TimeDiff(const std::string& from, const std::string& to);
  static double Calculate_TimeDiff(DateTime from, DateTime to);
  // The minimum date-time for ""; throws when the text does not parse.
  static DateTime Get_DateTime(const std::string& text);
  // Midnight of the date in the first eight characters "yyyyMMdd" (a part that is no number reads
  // as 0); throws for an impossible date.
  static DateTime Get_Date_fromString(const std::string& text);
  void Set_ServerTime(DateTime time) { m_serverTime = time; }

  // Internet time: starts the fetch thread unless one runs.
  void Get_ServerTime();
  int SERVERINDEX() const { return iServerIndex; }
  // Stores the position wrapped into the list: past the end is 0, negative is the last.
  void SERVERINDEX(int value);
  bool IsFetching() const { return m_fetch != nullptr; }

  // The time of a daytime reply: the 17 characters after its first blank as "yy-MM-dd HH:mm:ss" (UTC).
  static std::optional<DateTime> ParseDaytimeReply(std::string_view reply);
  // Float seconds as the game adds them to a clock: through a decimal of seven significant digits,
  // then rounded to the millisecond (halves away from zero). Throws beyond the calendar's range.
  static std::chrono::milliseconds SecondsToMilliseconds(float seconds);

  float m_fDeltaTime = 0.0f;
  float m_fTimeScale = 1.0f;
  float m_fOriginTimeScale = 1.0f;
  float m_fTimeScale_Hall = 1.0f;
  float m_fOriginTimeScale_Hall = 1.0f;
  // The fetch thread writes these; each is read and written whole.
  std::atomic<int> iServerIndex{0};
  std::vector<std::string> m_strServerUrl;
  std::atomic<DateTime> m_serverTime{kMinDateTime};
  std::thread m_getTimeThread;
  std::atomic<int> m_iErrorCnt{0};
  std::atomic<float> m_fServerTimeCompensite{0.0f};
  bool FOCUS = true;
  std::atomic<bool> m_bGetServer{false};

 private:
  struct FetchControl;
  static void FetchLoop(TimeManager* self, std::shared_ptr<FetchControl> control, std::vector<std::string> servers,
                        std::chrono::milliseconds wait, std::chrono::milliseconds timeout);
  // One attempt's outcome, written under the control's lock.
  void RecordAttempt(const std::string& host, bool connected, const std::optional<DateTime>& fetched,
                     const std::string& error, size_t serverCount);
  void StopFetch();

  std::shared_ptr<FetchControl> m_fetch;
};

}  // namespace game
