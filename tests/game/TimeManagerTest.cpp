/*
 * Runs TimeManager inside a real engine, with a temporary settings file naming the time servers
 * and small TCP servers on loopback playing their part. A fetching test writes its settings first
 * and then asks for the manager, whose thread goes through the servers in the background.
 * WaitUntil waits in real time for that thread, while Step advances game time by fixed frames. The
 * other tests run with an empty server list and check date arithmetic, pausing and the count of
 * time played.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/core/GameSettings.h"
#include "game/core/TextFormat.h"
#include "game/core/TimeManager.h"

namespace fs = std::filesystem;
using game::TimeManager;
using DateTime = TimeManager::DateTime;
using namespace std::chrono_literals;

namespace {

DateTime Utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
  using namespace std::chrono;
  return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

// A daytime server on 127.0.0.1: the n-th connection gets replies[n] and is closed; connections past
// the list are held open without a word until the server ends, like a server that never answers.
class LocalDaytimeServer {
 public:
  // The address is ready when the constructor returns: listening starts before the thread does, so
  // an early connection waits in the queue instead of being refused.
  explicit LocalDaytimeServer(std::vector<std::string> replies) : replies_(std::move(replies)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, which getsockname reads back below, so tests
    // running side by side do not clash.
    addr.sin_port = 0;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 8) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // The order matters: Serve sees stop_ within one 10 ms poll, and only after the join may held_
  // be touched here without a lock.
  ~LocalDaytimeServer() {
    stop_ = true;
    thread_.join();
    for (int held : held_) ::close(held);
    ::close(fd_);
  }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  int connections() const { return connections_; }

 private:
  // Replies go out without reading anything from the client, as the connection itself is the
  // request. The short poll keeps accept from blocking, so stop_ is looked at regularly.
  void Serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) continue;
      int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) continue;
      const size_t n = static_cast<size_t>(connections_++);
      if (n < replies_.size()) {
        (void)!::send(client, replies_[n].data(), replies_[n].size(), MSG_NOSIGNAL);
        ::close(client);
      } else {
        // Left open, the socket gives the client neither data nor an end of stream, so it waits
        // until its own time-out.
        held_.push_back(client);
      }
    }
  }

  std::vector<std::string> replies_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::vector<int> held_;
  std::thread thread_;
};

// A loopback address where nothing listens: a port the system just handed out and took back.
std::string DeadAddress() {
  // The socket is bound but never listens, and it is closed before the address is used, so a
  // connection is refused at once and costs no time-out.
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return "127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
}

// Waits for the fetch thread; the limit only keeps a broken build from hanging.
bool WaitUntil(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

class TimeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The environment overrides the settings file, so values left in the shell would replace what
    // WriteSettings puts there.
    for (const char* key : {TimeManager::kServersSetting, TimeManager::kRetrySetting, TimeManager::kTimeoutSetting}) {
      ::unsetenv(game::GameSettings::EnvironmentName(key).c_str());
    }
    char tmpl[] = "/tmp/timemanager-XXXXXX";
    root_ = mkdtemp(tmpl);
    engine_.emplace();
    engine::Resources::setResourcesDir(root_.string());
    // An empty list means no fetch thread, so tests of plain arithmetic have nothing running
    // beside them. Tests that fetch write their own list before asking for the manager.
    WriteSettings({});
    engine::Log::ClearRecent();
    engine_->clock().Set(kDeviceNow);
    // The scenes are empty, since the tests depend on their names alone: played time counts in
    // Main and not in Title.
    engine_->scenes().Register("Main", [] {});
    engine_->scenes().Register("Title", [] {});
  }
  void TearDown() override {
    engine_.reset();
    game::GameSettings::Reload();
    fs::remove_all(root_);
  }

  // The client's time-out is long so that a held connection keeps the thread busy for the whole test.
  void WriteSettings(const std::vector<std::string>& servers, int retryMs = 20, int timeoutMs = 20000) {
    std::string list;
    for (const auto& s : servers) list += (list.empty() ? "\"" : ",\"") + s + "\"";
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // Reload reads it.
    std::ofstream(root_ / "settings.json") << "{\"daytime_servers\":[" << list << "],\"daytime_retry_ms\":" << retryMs
                                           << ",\"daytime_timeout_ms\":" << timeoutMs << "}";
    game::GameSettings::Reload();
  }
  // One frame is run after the request so that the new scene is in place on return. Callers ask
  // for instance() again afterwards rather than keep a pointer from the scene before.
  void EnterScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Frame(1.0f / 60.0f);
  }
  static std::string Text(DateTime t) { return game::TextFormat::FormatDate(t, TimeManager::kTimeTextFormat); }
  std::string DeviceText() const { return Text(engine::DeviceClock::UtcNow()); }
  // The order in which the thread tried its servers, read from its log lines.
  static std::vector<std::string> AttemptedHosts() {
    // Successes end with the server's name and failures have it right after "Time: ", which is six
    // characters long: "Time: h:1 failed (" gives h:1. The success test comes first because such a
    // line also begins with "Time: ".
    std::vector<std::string> hosts;
    for (const std::string& line : engine::Log::Recent()) {
      if (line.rfind("Time: fetched ", 0) == 0) {
        hosts.push_back(line.substr(line.rfind(' ') + 1));
      } else if (line.rfind("Time: ", 0) == 0 && line.find(" failed (") != std::string::npos) {
        hosts.push_back(line.substr(6, line.find(' ', 6) - 6));
      }
    }
    return hosts;
  }

  // Lies outside the years the servers' replies use, so a text from the device clock cannot pass
  // for a fetched one.
  static constexpr DateTime kDeviceNow = std::chrono::sys_days{std::chrono::year{2025} / 6 / 1};
  std::optional<engine::Engine> engine_;
  fs::path root_;
};

// --- Time texts -----------------------------------------------------------------------------------

TEST_F(TimeManagerTest, EndTimeOfATimerCrossesMonthAndDayAndDropsTheFraction) {
  engine_->clock().Set(Utc(2024, 1, 31, 23, 55, 0));
  EXPECT_EQ(TimeManager::Calculate_DestTime(600.0f), "20240201000500");
  // 23:55:00 plus 59.9 s is 23:55:59.9, and the text holds whole seconds, cut and not rounded up
  // to 23:56:00.
  EXPECT_EQ(TimeManager::Calculate_DestTime(59.9f), "20240131235559");
  EXPECT_EQ(TimeManager::Calculate_DestTime("20240131235500", 600.0f), "20240201000500");
  EXPECT_EQ(TimeManager::Calculate_DestTime("", 600.0f), "");
  EXPECT_THROW(TimeManager::Calculate_DestTime("2024-01-31", 600.0f), std::invalid_argument);
}

TEST_F(TimeManagerTest, FloatSecondsGoThroughSevenSignificantDigitsThenTheMillisecond) {
  struct Case {
    float seconds;
    int64_t ms;
  };
  // Without the digit step the last case would give 86399992: the nearest float is 86399.9921875,
  // which seven digits turn into 86399.99.
  const Case cases[] = {
      {600.0f, 600000},
      {0.0025f, 3},                    // the float sits just below 0.0025; seven digits make it a half, rounded up
      {-0.0025f, -3},                  // halves go away from zero
      {0.0004f, 0},
      {1.0f / 3.0f, 333},
      {16777217.0f, 16777220000},      // the float holds 16777216; seven digits give 1.677722e7
      {86399.99f, 86399990},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TimeManager::SecondsToMilliseconds(c.seconds).count(), c.ms);
  }
  EXPECT_THROW(TimeManager::SecondsToMilliseconds(std::numeric_limits<float>::infinity()), std::out_of_range);
  EXPECT_THROW(TimeManager::Calculate_DestTime(3.0e38f), std::out_of_range);
}

TEST_F(TimeManagerTest, RemainingTimeIsSignedAndZeroForTextsThatDoNotParse) {
  engine_->clock().Set(Utc(2024, 5, 3, 12, 0, 0));
  struct Case {
    const char* end;
    double seconds;
  };
  // The four zeros come from an empty text, a letter, 30 February and fifteen digits. None throws,
  // unlike Calculate_DestTime with a bad text.
  const Case cases[] = {
      {"20240503120130", 90.0}, {"20240503115950", -10.0}, {"", 0.0},
      {"2024o503120130", 0.0},  {"20240230120000", 0.0},   {"202405031201300", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    EXPECT_DOUBLE_EQ(TimeManager::Calculate_TimeDiff(std::string(c.end)), c.seconds);
  }
  EXPECT_DOUBLE_EQ(TimeManager::Calculate_TimeDiff(Utc(2024, 5, 3, 11, 0, 0)), -3600.0);
}

TEST_F(TimeManagerTest, DifferenceBetweenTwoTextsIsZeroForAnEmptyOneAndFailsForABadOne) {
  EXPECT_DOUBLE_EQ(TimeManager::Calculate_TimeDiff("20240503120000", "20240503120100"), 60.0);
  EXPECT_DOUBLE_EQ(TimeManager::Calculate_TimeDiff("20240503120100", "20240503120000"), -60.0);
  // Only an empty text is let through as 0 in this form; a bad one throws, while the form with one
  // text gives 0 for both.
  EXPECT_DOUBLE_EQ(TimeManager::Calculate_TimeDiff("", "20240503120000"), 0.0);
  EXPECT_DOUBLE_EQ(TimeManager::Calculate_TimeDiff("20240503120000", ""), 0.0);
  EXPECT_THROW(TimeManager::Calculate_TimeDiff("20240503120000", "tomorrow"), std::invalid_argument);
  EXPECT_DOUBLE_EQ(TimeManager::Calculate_TimeDiff(Utc(2024, 2, 28), Utc(2024, 3, 1)), 2 * 86400.0);
}

TEST_F(TimeManagerTest, DateTimesAndGameDaysFromTexts) {
  EXPECT_EQ(TimeManager::Get_DateTime("20240503070102"), Utc(2024, 5, 3, 7, 1, 2));
  // The same value marks a manager with no fetched time, which is what the fetch tests wait to see
  // replaced.
  EXPECT_EQ(TimeManager::Get_DateTime(""), TimeManager::kMinDateTime);
  EXPECT_EQ(Text(TimeManager::kMinDateTime), "00010101000000");
  EXPECT_THROW(TimeManager::Get_DateTime("20241303070102"), std::invalid_argument);

  EXPECT_EQ(TimeManager::Get_Date_fromString("20240503"), Utc(2024, 5, 3));
  // The first eight digits count, and the time after them is dropped: the result is midnight.
  EXPECT_EQ(TimeManager::Get_Date_fromString("20240229235959"), Utc(2024, 2, 29));
  EXPECT_THROW(TimeManager::Get_Date_fromString("2024ab03"), std::invalid_argument);  // month reads as 0
  EXPECT_THROW(TimeManager::Get_Date_fromString("20230229"), std::invalid_argument);
  EXPECT_THROW(TimeManager::Get_Date_fromString("2024050"), std::invalid_argument);
}

// --- Game time ------------------------------------------------------------------------------------

TEST_F(TimeManagerTest, PausesDoNotNestAndTheHallRunsThroughThem) {
  TimeManager* tm = TimeManager::instance();
  tm->Resume();
  EXPECT_EQ(tm->m_fTimeScale, 1.0f);
  tm->Pause();
  tm->Pause();
  EXPECT_EQ(tm->m_fTimeScale, 0.0f);
  Step();
  EXPECT_EQ(tm->DELTA_TIME(), 0.0f);
  EXPECT_FLOAT_EQ(tm->DELTA_TIME_HALL(), 1.0f / 60.0f);
  EXPECT_EQ(tm->DELTA_TIME_SEPRATE(), 0.0f);
  tm->Resume();
  EXPECT_EQ(tm->m_fTimeScale, 1.0f);
  // No frame has run since Resume, so the scale is applied when the delta is read, not when the
  // frame is counted.
  EXPECT_FLOAT_EQ(tm->DELTA_TIME(), 1.0f / 60.0f);
}

TEST_F(TimeManagerTest, TimePlayedCountsOnlyInMainAndStandsUnderTheEngineScale) {
  TimeManager* title = (EnterScene("Title"), TimeManager::instance());
  Step(10);
  EXPECT_EQ(title->m_fServerTimeCompensite, 0.0f);

  EnterScene("Main");
  TimeManager* tm = TimeManager::instance();
  Step(30);
  // 30 frames of 1/60 s make 0.5, so the frame EnterScene ran added nothing.
  EXPECT_FLOAT_EQ(tm->m_fServerTimeCompensite, 0.5f);
  engine::Time::setTimeScale(0.0f);
  Step(30);
  EXPECT_FLOAT_EQ(tm->m_fServerTimeCompensite, 0.5f);
  EXPECT_EQ(tm->m_fDeltaTime, 0.0f);
}

TEST_F(TimeManagerTest, ASecondManagerRemovesItself) {
  TimeManager* first = TimeManager::instance();
  engine::GameObject::Create("Other")->AddComponent<TimeManager>();
  Step();
  EXPECT_EQ(TimeManager::instance(), first);
  EXPECT_EQ(engine::GameObject::Find("Other")->GetComponent<TimeManager>(), nullptr);
}

TEST_F(TimeManagerTest, ServerIndexWrapsAtBothEnds) {
  TimeManager* tm = TimeManager::instance();  // no servers set: no thread touches the index
  ASSERT_FALSE(tm->IsFetching());
  tm->m_strServerUrl = {"a", "b", "c"};
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 0}, {7, 0}, {-1, 2}, {-5, 2}, {0, 0}};
  // An index out of range goes to the opposite end, not round by its remainder: 7 gives 0 and not
  // 1, and -5 gives 2.
  for (auto [set, read] : cases) {
    tm->SERVERINDEX(set);
    EXPECT_EQ(tm->SERVERINDEX(), read) << "set " << set;
  }
}

// --- Internet time --------------------------------------------------------------------------------

TEST_F(TimeManagerTest, DaytimeRepliesReadTheSeventeenCharactersAfterTheFirstBlank) {
  struct Case {
    const char* reply;
    std::optional<DateTime> time;
  };
  // 24-05-03 07:01:02 is seventeen characters. The double blank fails because the cut then starts
  // with a blank and loses the last digit; the last text has no blank to start from.
  const Case cases[] = {
      {"58000 24-05-03 07:01:02 50 0 0 0.0 UTC(NIST) *", Utc(2024, 5, 3, 7, 1, 2)},
      {"\n60000 30-01-02 03:04:05 00 0 0 0.0 UTC(NIST) *\n", Utc(2030, 1, 2, 3, 4, 5)},
      {"x 99-12-31 23:59:59", Utc(2099, 12, 31, 23, 59, 59)},
      {"58000 24-05-03 07:01", std::nullopt},
      {"58000 24-13-03 07:01:02 50", std::nullopt},
      {"58000  24-05-03 07:01:02", std::nullopt},
      {"2024-05-03T07:01:02Z", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    EXPECT_EQ(TimeManager::ParseDaytimeReply(c.reply), c.time);
  }
}

TEST_F(TimeManagerTest, FetchedTimeFromALocalServerThenRunsOnWithTimePlayedInMain) {
  struct Case {
    const char* reply;
    DateTime fetched;
    const char* afterOneSecond;
  };
  const Case cases[] = {
      {"58000 24-05-03 07:01:02 50 0 0 0.0 UTC(NIST) *\n", Utc(2024, 5, 3, 7, 1, 2), "20240503070103"},
      {"62000 30-12-31 23:59:59 00 0 0 0.0 UTC(NIST) *\n", Utc(2030, 12, 31, 23, 59, 59), "20310101000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    LocalDaytimeServer server({c.reply});  // later connections are held: no second answer resets the count
    WriteSettings({server.address()});
    EnterScene("Main");
    TimeManager* tm = TimeManager::instance();
    ASSERT_TRUE(WaitUntil([&] { return tm->m_serverTime.load() != TimeManager::kMinDateTime; }));
    EXPECT_EQ(tm->m_serverTime.load(), c.fetched);
    EXPECT_TRUE(tm->m_bGetServer);
    EXPECT_EQ(tm->m_iErrorCnt, 0);
    EXPECT_EQ(tm->Get_LocalTime_By_String(), DeviceText());  // right after a fetch, until a frame of Main
    Step(60);
    // 07:01:02 plus 60 frames is 07:01:03; the second case carries the same second over into a new
    // year.
    EXPECT_EQ(tm->Get_LocalTime_By_String(), c.afterOneSecond);
    // Harvest times keep to the device clock even with a fetched time at hand.
    EXPECT_EQ(tm->Get_LocalTime_By_String_For_Harvest(), DeviceText());
    EnterScene("Title");  // a scene change stops the thread, even in the middle of a query
  }
}

TEST_F(TimeManagerTest, AttemptsGoRoundTheListUntilTheThirdServerAnswers) {
  LocalDaytimeServer third({"58000 24-05-03 07:01:02 50 0 0 0.0 UTC(NIST) *\n"});
  const std::vector<std::string> servers = {DeadAddress(), DeadAddress(), third.address()};
  WriteSettings(servers);
  EnterScene("Main");
  TimeManager* tm = TimeManager::instance();
  ASSERT_TRUE(WaitUntil([&] { return tm->m_serverTime.load() != TimeManager::kMinDateTime; }));
  const std::vector<std::string> attempted = AttemptedHosts();
  ASSERT_GE(attempted.size(), 3u);
  // The thread keeps trying after the answer, so more lines may follow; the first three show the
  // order.
  EXPECT_EQ(std::vector<std::string>(attempted.begin(), attempted.begin() + 3), servers);
  EXPECT_EQ(third.connections(), 1);
  EXPECT_TRUE(tm->m_bGetServer);
  EXPECT_EQ(tm->Get_LocalTime_By_String(), DeviceText());
  Step(60);
  EXPECT_EQ(tm->Get_LocalTime_By_String(), "20240503070103");
}

TEST_F(TimeManagerTest, WithNoServerReachableTheDeviceClockStandsInAndAttemptsGoOn) {
  WriteSettings({DeadAddress(), DeadAddress(), DeadAddress()});
  EnterScene("Main");
  TimeManager* tm = TimeManager::instance();
  tm->Set_ServerTime(Utc(2024, 5, 3));  // a stale time the failures must clear
  ASSERT_TRUE(WaitUntil([&] { return tm->m_iErrorCnt >= 4; }));  // the count goes on past the list
  EXPECT_EQ(tm->m_serverTime.load(), TimeManager::kMinDateTime);
  EXPECT_FALSE(tm->m_bGetServer);
  Step(60);
  // Played time still counts, but without a fetched time to add it to, the device clock's text is
  // returned.
  EXPECT_GT(tm->m_fServerTimeCompensite, 0.0f);
  EXPECT_EQ(tm->Get_LocalTime_By_String(), DeviceText());
}

TEST_F(TimeManagerTest, FramesRunWhileTheThreadWaitsOnAServerThatNeverAnswers) {
  LocalDaytimeServer silent({});
  WriteSettings({silent.address()});
  EnterScene("Main");
  TimeManager* tm = TimeManager::instance();
  // A connection counts as an answer before any reply; the thread now waits for one.
  ASSERT_TRUE(WaitUntil([&] { return tm->m_bGetServer.load(); }));
  // These frames finish well within the client's 20 s time-out, and the error count staying at 0
  // shows that the attempt has not failed.
  Step(120);
  EXPECT_EQ(tm->Get_LocalTime_By_String(), DeviceText());
  EXPECT_EQ(tm->m_iErrorCnt, 0);
  EXPECT_TRUE(tm->IsFetching());
}

TEST_F(TimeManagerTest, DisablingEndsTheWaitBetweenAttempts) {
  // The default wait is far longer than WaitUntil's limit, so only an interrupted wait lets
  // setEnabled return quickly.
  WriteSettings({DeadAddress()}, static_cast<int>(TimeManager::kDefaultRetryMs));
  TimeManager* tm = TimeManager::instance();
  ASSERT_TRUE(WaitUntil([&] { return tm->m_iErrorCnt >= 1; }));
  tm->setEnabled(false);  // returns at once: the minute's wait is cut short
  EXPECT_FALSE(tm->IsFetching());
  // The thread has been joined, not just told to stop, when setEnabled returns.
  EXPECT_FALSE(tm->m_getTimeThread.joinable());
  EXPECT_EQ(tm->m_iErrorCnt, 1);
  tm->Get_ServerTime();  // asked again, it fetches again
  EXPECT_TRUE(tm->IsFetching());
  // The count carries over from the first fetch, so 2 here is the new thread's first failure.
  ASSERT_TRUE(WaitUntil([&] { return tm->m_iErrorCnt >= 2; }));
}

TEST_F(TimeManagerTest, TheServerListIsASettingTheEnvironmentCanOverride) {
  LocalDaytimeServer server({"58000 24-05-03 07:01:02 50 0 0 0.0 UTC(NIST) *\n"});
  // The file names one server and the environment two, so the size of the list shows which was
  // used.
  WriteSettings({DeadAddress()});
  ::setenv(game::GameSettings::EnvironmentName(TimeManager::kServersSetting).c_str(),
           (server.address() + ", " + DeadAddress()).c_str(), 1);
  // The settings are read by the time instance() returns, so the variable can be removed at once
  // and does not reach later tests.
  TimeManager* tm = TimeManager::instance();
  ::unsetenv(game::GameSettings::EnvironmentName(TimeManager::kServersSetting).c_str());
  ASSERT_EQ(tm->m_strServerUrl.size(), 2u);
  EXPECT_EQ(tm->m_strServerUrl[0], server.address());
  ASSERT_TRUE(WaitUntil([&] { return tm->m_serverTime.load() != TimeManager::kMinDateTime; }));
  EXPECT_EQ(tm->m_serverTime.load(), Utc(2024, 5, 3, 7, 1, 2));
}

}  // namespace
