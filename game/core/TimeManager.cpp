#include "game/core/TimeManager.h"

#include <charconv>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameSettings.h"
#include "game/core/TextFormat.h"
#include "platform/DaytimeClient.h"

namespace game {

// Shared by the manager and its fetch thread. The thread touches the manager only under the lock and
// only while stop is false, so a thread left to finish a slow query never writes to a manager that is gone.
struct TimeManager::FetchControl {
  std::mutex lock;
  std::condition_variable wake;
  bool stop = false;
  bool busy = false;  // a query is under way
};

namespace {

using DateTime = TimeManager::DateTime;

// The calendar ends with 9999-12-31; a time added past either end is an error, as on the original runtime.
constexpr int64_t kMaxMilliseconds = 315537897600000LL;

std::string Text(DateTime t) { return TextFormat::FormatDate(t, TimeManager::kTimeTextFormat); }

std::optional<DateTime> ParseTimeText(const std::string& text) {
  auto t = TextFormat::ParseDate(text, TimeManager::kTimeTextFormat);
  if (t && *t < TimeManager::kMinDateTime) return std::nullopt;
  return t;
}

std::invalid_argument NotATimeText(const std::string& text) {
  return std::invalid_argument("TimeManager: not a time text: \"" + text + "\"");
}

// Whole milliseconds of double seconds, halves away from zero.
std::chrono::milliseconds RoundToMilliseconds(double seconds) {
  double ms = seconds * 1000.0;
  if (!std::isfinite(ms) || std::fabs(ms) >= static_cast<double>(kMaxMilliseconds)) {
    throw std::out_of_range("TimeManager: seconds out of range");
  }
  return std::chrono::milliseconds(static_cast<int64_t>(ms + (ms >= 0.0 ? 0.5 : -0.5)));
}

DateTime AddChecked(DateTime t, std::chrono::milliseconds amount) {
  DateTime r = t + amount;
  static const DateTime kEnd = std::chrono::sys_days{std::chrono::year{10000} / std::chrono::January / 1};
  if (r < TimeManager::kMinDateTime || r >= kEnd) throw std::out_of_range("TimeManager: date-time out of range");
  return r;
}

double SecondsBetween(DateTime from, DateTime to) { return static_cast<double>((to - from).count()) / 1000.0; }

// A decimal integer as the original's integer parse reads it (blanks around, an optional sign); 0 otherwise.
int ReadNumber(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return (ec == std::errc() && end == s.data() + s.size() && !s.empty()) ? v : 0;
}

int Wrap(int value, size_t count) {
  if (value >= static_cast<int>(count)) return 0;
  if (value < 0) return static_cast<int>(count) - 1;
  return value;
}

}  // namespace

TimeManager::TimeManager() = default;

TimeManager::~TimeManager() { StopFetch(); }

void TimeManager::Awake() {
  if (instance() != this) {
    engine::GameObject::Destroy(this);
    return;
  }
  m_strServerUrl = GameSettings::GetList(kServersSetting);
  Get_ServerTime();
}

void TimeManager::Update() {
  m_fDeltaTime = engine::Time::deltaTime();
  if (engine::SceneManager::ActiveSceneName() == "Main") m_fServerTimeCompensite.fetch_add(m_fDeltaTime);
}

void TimeManager::OnDisable() { StopFetch(); }

float TimeManager::DELTA_TIME_SEPRATE() const { return engine::Time::deltaTime() * m_fTimeScale; }

void TimeManager::Pause() {
  if (m_fTimeScale == 0.0f) return;
  m_fOriginTimeScale = m_fTimeScale;
  m_fTimeScale = 0.0f;
}

void TimeManager::Resume() { m_fTimeScale = m_fOriginTimeScale; }

DateTime TimeManager::Get_LocalTime_By_DateTime() { return engine::DeviceClock::UtcNow(); }

int TimeManager::Get_GameToday() {
  const auto day = std::chrono::floor<std::chrono::days>(Get_GameTime());
  const std::chrono::year_month_day ymd{day};
  return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(ymd.day()));
}

std::string TimeManager::Get_LocalTime_By_String_For_Harvest() { return Text(engine::DeviceClock::UtcNow()); }

std::string TimeManager::Get_LocalTime_By_String() const {
  // The thread clears the count before it stores a new time, so a new time never meets an old count.
  const DateTime fetched = m_serverTime.load();
  const float played = m_fServerTimeCompensite.load();
  if (fetched == kMinDateTime || played == 0.0f) return Text(engine::DeviceClock::UtcNow());
  return Text(AddChecked(fetched, RoundToMilliseconds(static_cast<double>(played))));
}

std::chrono::milliseconds TimeManager::SecondsToMilliseconds(float seconds) {
  if (!std::isfinite(seconds)) throw std::out_of_range("TimeManager: seconds out of range");
  char buf[48];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, seconds, std::chars_format::general, 7);
  double decimal = 0.0;
  if (ec == std::errc()) std::from_chars(buf, end, decimal);
  return RoundToMilliseconds(decimal);
}

std::string TimeManager::Calculate_DestTime(float seconds) {
  return Text(AddChecked(engine::DeviceClock::UtcNow(), SecondsToMilliseconds(seconds)));
}

std::string TimeManager::Calculate_DestTime(const std::string& start, float seconds) {
  if (start.empty()) return "";
  return Text(AddChecked(Get_DateTime(start), SecondsToMilliseconds(seconds)));
}

double TimeManager::Calculate_TimeDiff(const std::string& end) {
  auto t = ParseTimeText(end);
  return t ? SecondsBetween(engine::DeviceClock::UtcNow(), *t) : 0.0;
}

double TimeManager::Calculate_TimeDiff(DateTime end) { return SecondsBetween(engine::DeviceClock::UtcNow(), end); }

double TimeManager::Calculate_TimeDiff(const std::string& from, const std::string& to) {
  if (from.empty() || to.empty()) return 0.0;
  return SecondsBetween(Get_DateTime(from), Get_DateTime(to));
}

double TimeManager::Calculate_TimeDiff(DateTime from, DateTime to) { return SecondsBetween(from, to); }

DateTime TimeManager::Get_DateTime(const std::string& text) {
  if (text.empty()) return kMinDateTime;
  auto t = ParseTimeText(text);
  if (!t) throw NotATimeText(text);
  return *t;
}

DateTime TimeManager::Get_Date_fromString(const std::string& text) {
  if (text.size() < 8) throw std::invalid_argument("TimeManager: date text too short: \"" + text + "\"");
  const std::string_view s(text);
  const int y = ReadNumber(s.substr(0, 4));
  const int m = ReadNumber(s.substr(4, 2));
  const int d = ReadNumber(s.substr(6, 2));
  using namespace std::chrono;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
  if (y < 1 || y > 9999 || m < 1 || d < 1 || !ymd.ok()) {
    throw std::invalid_argument("TimeManager: no such date: \"" + text + "\"");
  }
  return sys_days{ymd};
}

void TimeManager::SERVERINDEX(int value) { iServerIndex = Wrap(value, m_strServerUrl.size()); }

std::optional<DateTime> TimeManager::ParseDaytimeReply(std::string_view reply) {
  const size_t blank = reply.find(' ');
  if (blank == std::string_view::npos || reply.size() - blank - 1 < 17) return std::nullopt;
  return TextFormat::ParseDate(reply.substr(blank + 1, 17), "yy-MM-dd HH:mm:ss");
}

void TimeManager::Get_ServerTime() {
  if (m_fetch) return;
  if (m_strServerUrl.empty()) {
    engine::Log::Warning("Time: no daytime servers set; the device clock stands in");
    return;
  }
  const auto wait = std::chrono::milliseconds(std::max<int64_t>(0, GameSettings::GetInt(kRetrySetting, kDefaultRetryMs)));
  const auto timeout =
      std::chrono::milliseconds(std::max<int64_t>(1, GameSettings::GetInt(kTimeoutSetting, kDefaultTimeoutMs)));
  m_fetch = std::make_shared<FetchControl>();
  m_getTimeThread = std::thread(&TimeManager::FetchLoop, this, m_fetch, m_strServerUrl, wait, timeout);
}

void TimeManager::StopFetch() {
  if (!m_fetch) return;
  bool busy = false;
  {
    std::lock_guard<std::mutex> guard(m_fetch->lock);
    m_fetch->stop = true;
    busy = m_fetch->busy;
  }
  m_fetch->wake.notify_all();
  if (m_getTimeThread.joinable()) {
    // A thread waiting between attempts ends at once; one inside a query may take until its time-out,
    // and the game does not wait for it.
    if (busy) {
      m_getTimeThread.detach();
    } else {
      m_getTimeThread.join();
    }
  }
  m_fetch.reset();
}

void TimeManager::FetchLoop(TimeManager* self, std::shared_ptr<FetchControl> control, std::vector<std::string> servers,
                            std::chrono::milliseconds wait, std::chrono::milliseconds timeout) {
  platform::DaytimeClient client;
  for (;;) {
    std::string host;
    {
      std::lock_guard<std::mutex> guard(control->lock);
      if (control->stop) return;
      const int index = Wrap(self->iServerIndex, servers.size());
      host = servers[static_cast<size_t>(index)];
      self->SERVERINDEX(index + 1);
      control->busy = true;
    }
    // A connection counts as an answer the moment it stands, even when its reply then fails.
    const platform::DaytimeReply reply = client.Query(host, timeout, [&] {
      std::lock_guard<std::mutex> guard(control->lock);
      if (!control->stop) self->m_bGetServer = true;
    });
    std::optional<DateTime> fetched;
    if (reply.ok) fetched = ParseDaytimeReply(reply.text);
    std::string error = reply.error;
    if (reply.ok && !fetched) error = "reply not understood: \"" + reply.text.substr(0, 64) + "\"";
    {
      std::lock_guard<std::mutex> guard(control->lock);
      control->busy = false;
      if (control->stop) return;
      self->RecordAttempt(host, reply.connected, fetched, error, servers.size());
    }
    std::unique_lock<std::mutex> lock(control->lock);
    if (control->wake.wait_for(lock, wait, [&] { return control->stop; })) return;
  }
}

void TimeManager::RecordAttempt(const std::string& host, bool connected, const std::optional<DateTime>& fetched,
                                const std::string& error, size_t serverCount) {
  if (connected) m_bGetServer = true;
  if (fetched) {
    // The time goes out last: whoever sees it also sees the cleared count and the log line.
    m_fServerTimeCompensite = 0.0f;
    m_iErrorCnt = 0;
    engine::Log::Info("Time: fetched " + Text(*fetched) + " from " + host);
    m_serverTime = *fetched;
    return;
  }
  const int errors = ++m_iErrorCnt;
  engine::Log::Warning("Time: " + host + " failed (" + error + "), " + std::to_string(errors) + " in a row");
  if (errors == static_cast<int>(serverCount)) {
    // Every server failed once: with no answer ever, fall back to the device clock; after an earlier
    // answer, run on from the last fetched time.
    m_fServerTimeCompensite = 0.0f;
    if (!m_bGetServer) m_serverTime = kMinDateTime;
  }
}

}  // namespace game
