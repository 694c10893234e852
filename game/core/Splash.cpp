/*
 * Holds the player at the splash until the network is there and the version check has passed, then
 * loads "Main". Start requests the server's version, and the answer goes to VersionCheckIOS, which
 * compares both versions as single numbers and either sets m_bVersion or shows the update popup.
 * Update polls that flag and starts the load once. VersionCheck feeds the same comparison from the
 * version service instead.
 */
#include "game/core/Splash.h"

#include <cctype>
#include <climits>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/core/GameSettings.h"
#include "game/core/LoadingManager.h"
#include "game/core/SplashLogo.h"
#include "game/core/SplashPopup.h"
#include "game/core/IOnlineServices.h"
#include "platform/VersionService.h"

namespace game {

namespace {

// One part as a decimal integer: blanks around it and a sign allowed, nothing else.
std::optional<int64_t> ParsePart(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  if (b == e) return std::nullopt;
  bool negative = false;
  if (text[b] == '+' || text[b] == '-') {
    negative = text[b] == '-';
    ++b;
  }
  if (b == e) return std::nullopt;
  int64_t value = 0;
  for (size_t i = b; i < e; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Checked at each digit so a long text cannot overflow the 64-bit value. One past INT_MAX is
    // let through because "-2147483648" is valid; the last range check refuses it without the
    // minus.
    if (value > static_cast<int64_t>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return std::nullopt;
  return value;
}

}  // namespace

// Weighs the first three parts into one number: "1.2.3" gives 10,000,000 + 20,000 + 3 =
// 10,020,003. Further parts are ignored, and fewer than three, or one that is no integer, give no
// key. Keys sort like versions while the second part stays below 1,000 and the third below 10,000.
std::optional<int64_t> Splash::VersionKey(const std::string& version) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t dot; (dot = version.find('.', start)) != std::string::npos; start = dot + 1) {
    parts.push_back(version.substr(start, dot - start));
  }
  parts.push_back(version.substr(start));
  if (parts.size() < 3) return std::nullopt;
  int64_t key = 0;
  const int64_t weights[3] = {10'000'000, 10'000, 1};
  for (int i = 0; i < 3; ++i) {
    auto part = ParsePart(parts[static_cast<size_t>(i)]);
    if (!part) return std::nullopt;
    key += *part * weights[i];
  }
  return key;
}

bool Splash::NetworkReachable() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void Splash::Awake() {
  temp = GameSettings::GetString("package_id", "");
}

void Splash::Start() {
  engine::Application::setOrientation(engine::ScreenOrientation::Portrait);
  if (!NetworkReachable()) {
    if (m_splashPopup) m_splashPopup->Initalize(SplashPopup::TYPE::INTERNET_ERR);
    return;
  }
  // The answer may come after the splash is destroyed; the reference then reads empty and the
  // answer is dropped.
  engine::Ref<Splash> self(this);
  IOnlineServices::Get().GetVersion("Android", [self](const std::string& platform, const std::string& version) {
    if (self) self->VersionCheckIOS(platform, version);
  });
  SplashLogo::Show_Logo(m_logos, m_logoRender);
}

void Splash::Update() {
  // Checked before the flag, so a lost connection holds back the load even after the version has
  // passed.
  if (!NetworkReachable()) {
    if (m_splashPopup) m_splashPopup->Initalize(SplashPopup::TYPE::INTERNET_ERR);
    return;
  }
  if (m_bVersion && !m_bTryLoad) {
    LoadingManager::LoadScene("Main", true);
    // Later updates still find m_bVersion set; this keeps them from loading again.
    m_bTryLoad = true;
  }
}

void Splash::VersionCheckIOS(const std::string& /*platform*/, const std::string& serverVersion) {
  if (!NetworkReachable()) {
    if (m_splashPopup) m_splashPopup->Initalize(SplashPopup::TYPE::INTERNET_ERR);
    return;
  }
  mServerVersion = serverVersion;
  const auto server = VersionKey(serverVersion);
  // The local version is assumed to have three numeric parts.
  const int64_t local = VersionKey(engine::Application::version()).value_or(0);
  if (!server) {
    m_bVersion = false;
    engine::Log::Info("Splash: server version \"" + serverVersion + "\" cannot be read");
    if (m_splashPopup) m_splashPopup->Initalize(SplashPopup::TYPE::UPDATE);
    return;
  }
  // An unreadable local version counts as 0, so a server version above "0.0.0" brings up the
  // update popup.
  if (local < *server) {
    engine::Log::Info("Splash: 업데이트");
    if (m_splashPopup) m_splashPopup->Initalize(SplashPopup::TYPE::UPDATE);
    return;
  }
  // Equal and newer local versions both pass; only the log line differs.
  engine::Log::Info(local == *server ? "Splash: 정상 버전"
                                     : "Splash: 로컬 버전이 서버 버전보다 높으므로 테스트 아니면 이상한 버전");
  m_bVersion = true;
}

void Splash::VersionCheck() {
  const std::string answer = platform::VersionService::Current().getMarketVersion(temp);
  engine::Log::Info("Splash: server :  " + answer);
  VersionCheckIOS("Android", answer);
}

}  // namespace game
