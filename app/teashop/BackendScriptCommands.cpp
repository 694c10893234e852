/*
 * Adds scenario commands and checks that steer the back end, billing and sign-in, and that read
 * back what the store holds. Work on stored data goes through WithBackend, which uses the running
 * game's service or opens the store itself, so it can be done before a launch. Most of the other
 * commands act on live services and fail when the game is not running. The handlers count on
 * a.Fail and thrown failures to leave the command at once.
 */
#include "app/teashop/BackendScriptCommands.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/Datas.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/hall/AreaManager.h"
#include "game/data/TableReader.h"
#include "game/online/ServerManager.h"
#include "platform/BackendService.h"
#include "platform/BillingService.h"
#include "platform/GameBackend.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using Provider = platform::BackendService::Provider;

namespace {

// The back end's store: through the running game's service, else opened at the same address (a file or a database).
void WithBackend(ScenarioRunner& r, const std::function<void(platform::GameBackend&)>& fn) {
  // Callers capture locals by reference and read them straight after this call, so fn has to be
  // finished when it returns.
  if (r.running()) {
    platform::BackendService::Current().RunDirect(fn);
    return;
  }
  platform::GameBackend backend(platform::BackendService::OpenStore(platform::BackendService::DefaultPath()));
  // As the game would find it: its starting data loaded first, so that data does not later write over what the script sets.
  backend.Seed(r.options().resourcesDir + "/backend/seed.json");
  // This back end is a local object and goes away on return, so fn must not keep a reference to
  // it.
  fn(backend);
}

// Answers the id of the player logged in last, and ends the command with a reason when there is
// none.
std::string Player(const ScriptArgs& a) {
  if (Datas::SERVER_ID().empty()) a.Fail("no player has logged in yet");
  return Datas::SERVER_ID();
}

Provider ProviderOf(const ScriptArgs& a, const std::string& word) {
  if (word == "google") return Provider::Google;
  if (word == "apple") return Provider::Apple;
  if (word == "facebook") return Provider::Facebook;
  a.Fail("expected google, apple or facebook, found '" + word + "'");
  // Only satisfies the compiler's need for a return value; the failure above ends the command
  // first.
  return Provider::Google;
}

}  // namespace

void BackendScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("backend", [](ScenarioRunner& r, const ScriptArgs& a) {
    // These are the widest limits of all the subcommands; each branch narrows them to its own
    // count.
    a.Expect(2, 3);
    const std::string& what = a.text(0);
    // Answers true for the first word and false for the second; any other word fails the command,
    // so a misspelling is not taken for off.
    auto onOff = [&a](const char* on, const char* off) {
      if (a.text(1) == on) return true;
      if (a.text(1) != off) a.Fail(std::string("expected ") + on + " or " + off + ", found '" + a.text(1) + "'");
      return false;
    };
    // What the store holds: allowed before a launch too.
    if (what == "ban") {
      a.Expect(2, 2);
      const bool on = onOff("on", "off");
      // The player is looked up before the store is opened, so a script without a login fails
      // without touching stored data.
      const std::string player = Player(a);
      // Lifting the ban also passes an empty reason in place of "scenario".
      WithBackend(r, [&](platform::GameBackend& b) { b.store().SetBanned(player, on, on ? "scenario" : ""); });
      return;
    }
    if (what == "version") {
      a.Expect(2, 2);
      WithBackend(r, [&](platform::GameBackend& b) {
        b.store().PutItem("GlobalVersion", "Android", {{"Platform", "Android"}, {"Version", a.text(1)}});
      });
      return;
    }
    if (what == "season") {
      // The operators' event record: the current and previous season codes and the start and end days.
      a.Expect(2, 2);
      const std::vector<std::string> parts = TableReader::Split(a.text(1));
      // Only the number of parts is tested. They fill the record in order, so swapped season codes
      // or days would be stored as given.
      if (parts.size() != 4) a.Fail("expected CURRENT,PREVIOUS,yyMMdd,yyMMdd, found '" + a.text(1) + "'");
      WithBackend(r, [&](platform::GameBackend& b) {
        b.store().PutItem("EventDate", "CurrentEvent",
                          {{"EventName", "SeasonPass"}, {"CurrentSeason", parts[0]}, {"PreSeason", parts[1]},
                           {"StartDate", parts[2]}, {"EndDate", parts[3]}});
      });
      return;
    }
    if (what == "drop") {
      a.Expect(2, 2);
      const std::string player = Player(a);
      WithBackend(r, [&](platform::GameBackend& b) { b.store().RemoveUserData(player, a.text(1)); });
      return;
    }
    if (what == "news") {
      a.Expect(3, 3);
      // The first word after "news" fills the first two fields of the entry, and the second word
      // fills the third.
      WithBackend(r, [&](platform::GameBackend& b) { b.store().AddNews({a.text(1), a.text(1), a.text(2)}); });
      return;
    }
    if (what == "gift") {
      // The operators' way: a gift of the catalogue to the player logged in last (its id given or new).
      a.Expect(2, 3);
      const std::string player = Player(a);
      bool sent = false;
      // Without a third word the id is passed empty. The result is carried out through sent, so
      // the failure is raised after the store work is done.
      WithBackend(r, [&](platform::GameBackend& b) { sent = b.SendGift(player, a.text(1), a.size() > 2 ? a.text(2) : ""); });
      if (!sent) a.Fail("no gift " + a.text(1) + " in the catalogue, or its id is taken");
      return;
    }
    if (what == "purge") {
      a.Expect(2, 2);
      if (a.text(1) != "removed") a.Fail("expected removed, found '" + a.text(1) + "'");
      WithBackend(r, [](platform::GameBackend& b) {
        for (const auto& account : b.store().ListAccounts()) {
          // The presence of the key decides, whatever its value; accounts without it are kept.
          if (b.store().GetUserData(account.playerId).count("RemoveAccount")) b.store().DeleteAccount(account.playerId);
        }
      });
      return;
    }
    // The subcommands above need only the store. From here on the live server manager and service
    // are used, so the running test has to come before they are fetched. An unknown word given
    // before a launch therefore reports that the game is not running.
    if (!r.running()) throw engine::ScriptFailure("backend " + what + ": the game is not running");
    ServerManager* server = ServerManager::instance();
    platform::BackendService& service = platform::BackendService::Current();
    if (what == "login") {
      a.Expect(2, 2);
      // Off: the back end forgets the session; on: the guest login again.
      if (onOff("on", "off")) server->Try_GuestLogin();
      else server->Drop_ServerLogin();
    } else if (what == "cloud") {
      a.Expect(2, 2);
      // The flag records failure while the word states success, hence the negation: "ok" clears it
      // and "fail" sets it.
      server->m_cloudSaveFails = !onOff("ok", "fail");
    } else if (what == "notice") {
      a.Expect(3, 3);
      server->NOTICES().emplace_back(a.text(1), a.text(2));
    } else if (what == "fail") {
      a.Expect(2, 3);
      // Without a count a single call is made to fail; a given count has to lie between -1 and
      // 1000.
      service.FailCalls(a.text(1), a.size() > 2 ? a.Int(2, -1, 1000) : 1, platform::GameBackend::kServiceError);
    } else if (what == "offline") {
      a.Expect(2, 2);
      service.SetOffline(onOff("on", "off"));
    } else if (what == "late") {
      a.Expect(2, 2);
      // The delay is counted in frames, from 0 to 600.
      service.SetDelayFrames(a.Int(1, 0, 600));
    } else {
      a.Fail("expected login, cloud, notice, fail, offline, late, ban, version, drop, news, gift or purge, found '" + what + "'");
    }
  }, "backend login|cloud|notice|fail|offline|late|ban|version|drop|news|gift|purge ...");

  runner.commands().AddCommand("billing", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 3);
    const std::string& what = a.text(0);
    // Handled ahead of the running test, because the setting has to be in place before the game
    // starts.
    if (what == "market") {
      // Before a launch: the store the next start sells through, as the setting "market" names it.
      a.Expect(2, 2);
      GameManager::Market market;
      // The conversion only serves to validate the word; the override stores the word itself, not
      // the converted value.
      if (!GameManager::MarketOfSetting(a.text(1), market)) a.Fail("expected google, onestore or other, found '" + a.text(1) + "'");
      GameSettings::SetOverride("market", a.text(1));
      return;
    }
    if (!r.running()) throw engine::ScriptFailure("billing: the game is not running");
    platform::BillingService& billing = platform::BillingService::Current();
    if (what == "outcome") {
      using Outcome = platform::BillingService::Outcome;
      const std::map<std::string, Outcome> outcomes = {{"succeed", Outcome::Succeed}, {"cancel", Outcome::Cancel},
                                                       {"fail", Outcome::Fail}, {"not-offered", Outcome::NotOffered},
                                                       {"hang", Outcome::Hang}};
      auto it = outcomes.find(a.text(1));
      // The failure must leave the command here, since the next line reads the entry that was
      // found.
      if (it == outcomes.end()) a.Fail("expected succeed, cancel, fail, not-offered or hang, found '" + a.text(1) + "'");
      // Leaving out the product passes an empty text as its name.
      billing.SetOutcome(it->second, a.size() > 2 ? a.text(2) : std::string());
    } else if (what == "confirm") {
      a.Expect(2, 2);
      if (a.text(1) != "lost" && a.text(1) != "on") a.Fail("expected on or lost, found '" + a.text(1) + "'");
      billing.SetConfirmLost(a.text(1) == "lost");
    } else {
      a.Fail("expected market, outcome or confirm, found '" + what + "'");
    }
  }, "billing market google|onestore|other / billing outcome succeed|cancel|fail|not-offered|hang [PRODUCT] / billing confirm on|lost");

  runner.commands().AddCheck("billing-pending", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    // A check answers with a failed result where the commands throw, so the report can show what
    // was wanted beside what was found.
    if (!r.running()) return engine::ScriptCheckResult::Fail("billing-pending " + a.text(0), "(the game is not running)");
    const std::string found = std::to_string(platform::BillingService::Current().Pending().size());
    // The numbers are compared as texts, so N has to be written plainly: "02" does not match 2.
    return found == a.text(0) ? engine::ScriptCheckResult::Pass()
                              : engine::ScriptCheckResult::Fail("billing-pending " + a.text(0), found);
  }, "check billing-pending N (finished purchases the store still holds unconfirmed)");

  runner.commands().AddCommand("signin", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 3);
    if (!r.running()) throw engine::ScriptFailure("signin: the game is not running");
    platform::BackendService& service = platform::BackendService::Current();
    // The provider is resolved before the mode is looked at, so an unknown provider is reported
    // first.
    const Provider provider = ProviderOf(a, a.text(0));
    const std::string& how = a.text(1);
    if (how == "account") {
      // The name is compulsory for this mode, while the limits at the top also let two words
      // through.
      a.Expect(3, 3);
      service.SetAccount(provider, a.text(2));
    } else if (how == "ok") {
      service.SetSignInMode(provider, platform::BackendService::SignInMode::Succeed);
    } else if (how == "fail") {
      service.SetSignInMode(provider, platform::BackendService::SignInMode::Fail);
    } else if (how == "cancel") {
      service.SetSignInMode(provider, platform::BackendService::SignInMode::Cancel);
    } else {
      a.Fail("expected ok, fail, cancel or account, found '" + how + "'");
    }
  }, "signin google|apple|facebook ok|fail|cancel|account NAME");

  runner.commands().AddCheck("backend-data", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "backend-data " + a.text(0) + " " + a.text(1);
    if (Datas::SERVER_ID().empty()) return engine::ScriptCheckResult::Fail(want, "(no player has logged in)");
    std::map<std::string, std::string> data;
    // Works with the game closed as well, as long as a player id is known.
    WithBackend(r, [&](platform::GameBackend& b) { data = b.store().GetUserData(Datas::SERVER_ID()); });
    auto it = data.find(a.text(0));
    const std::string found = it == data.end() ? "absent" : it->second;
    // "present" asks only whether the key exists. Any other word is compared with the stored text,
    // or with "absent" when the key is missing, so "absent" needs no case of its own.
    const bool holds = a.text(1) == "present" ? it != data.end() : found == a.text(1);
    // Stored values can be long, so the report shows at most the first 200 bytes.
    return holds ? engine::ScriptCheckResult::Pass() : engine::ScriptCheckResult::Fail(want, found.substr(0, 200));
  }, "check backend-data KEY present|absent|VALUE (the data of the player logged in last)");

  runner.commands().AddCheck("backend-players", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    size_t count = 0;
    // Counts the accounts in the store, whether or not the game is running.
    WithBackend(r, [&](platform::GameBackend& b) { count = b.store().ListAccounts().size(); });
    const std::string found = std::to_string(count);
    return found == a.text(0) ? engine::ScriptCheckResult::Pass()
                              : engine::ScriptCheckResult::Fail("backend-players " + a.text(0), found);
  }, "check backend-players N");

  runner.commands().AddCheck("swipe", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "swipe " + a.text(0);
    // The word is tested before the game's state, so a misspelling fails as such even when the
    // game is not running.
    if (a.text(0) != "locked" && a.text(0) != "free") a.Fail("expected locked or free, found '" + a.text(0) + "'");
    if (!r.running()) return engine::ScriptCheckResult::Fail(want, "(the game is not running)");
    const std::string found = AreaManager::instance()->m_isMoveable ? "free" : "locked";
    return found == a.text(0) ? engine::ScriptCheckResult::Pass() : engine::ScriptCheckResult::Fail(want, found);
  }, "check swipe locked|free");
}

}  // namespace game
