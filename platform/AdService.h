// The ad mediation service for rewarded ads, run locally since no ad network is reachable: initialised with
// its key and a user id, it loads, tests and shows one rewarded ad of an ad unit and reports the eight
// events (loaded, load failed, displayed, display failed, clicked, revenue paid, hidden, reward earned)
// through the main thread's queue, each on a later frame. What loads and how a shown ad ends are settings
// a test scripts. One service per running engine.
#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace platform {

class AdService {
 public:
  enum class Event { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid, Hidden, ReceivedReward };
  // How a shown ad ends: watched to its reward, closed early, failing to show, or its reward reported only
  // after it was hidden (as some networks do).
  enum class Ending { Reward, Close, DisplayFail, LateReward };
  using Handler = std::function<void(Event event, const std::string& adUnitId, const std::string& info)>;

  static AdService& Current();
  static void Install(std::shared_ptr<AdService> service);
  // The ad unit and key of the running game: the environment's (TEASHOP_AD_UNIT, TEASHOP_AD_KEY); the local
  // service needs no key, and none is built in.
  static std::string UnitFromSettings();
  static std::string KeyFromSettings();

  void Initialize(const std::string& sdkKey, const std::string& userId);
  void SetHandler(Handler handler) { handler_ = std::move(handler); }
  void Load(const std::string& adUnitId);
  bool IsReady(const std::string& adUnitId) const { return ready_.count(adUnitId) > 0; }
  // Shows the loaded ad (it is used up); without one, a display failure.
  void Show(const std::string& adUnitId);

  // Test settings: the next n loads fail; how shown ads end.
  void SetLoadFailures(int n) { loadFailures_ = n; }
  void SetEnding(Ending ending) { ending_ = ending; }
  Ending ending() const { return ending_; }
  int loads() const { return loads_; }

 private:
  void Report(Event event, const std::string& adUnitId, const std::string& info = {});

  Handler handler_;
  std::set<std::string> ready_;
  int loadFailures_ = 0;
  int loads_ = 0;
  Ending ending_ = Ending::Reward;
  std::string userId_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
