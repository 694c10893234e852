/*
 * Adds two checks that compare a script's expectation with the audio log and the scheduled local
 * notifications. Registering stores the lambdas; audio and notifications are looked up when a
 * check runs, after it has tested that the game is running. A mismatch comes back as a failed
 * result with the wanted and found text, while a bad state word or key goes to Fail on the
 * arguments. CountScheduled turns a notification key into a count for the second check.
 */
#include "app/teashop/DeviceScriptCommands.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/NotifyManager_Velmora.h"
#include "platform/LocalNotificationService.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;
using TYPE = NotifyManager_Velmora::TYPE;

namespace {

// The notifications scheduled under the id or type name; -1 when nothing is scheduled.
int CountScheduled(const platform::LocalNotificationService& device, const std::string& key, bool& known) {
  known = true;
  static const std::pair<const char*, TYPE> kTypes[] = {{"ADVENTURE", TYPE::ADVENTURE},
                                                        {"SPIN_END", TYPE::SPIN_END},
                                                        {"HARVEST_WATER", TYPE::HARVEST_WATER},
                                                        {"HARVEST_END", TYPE::HARVEST_END},
                                                        {"DRY_END", TYPE::DRY_END}};
  int count = 0;
  for (const auto& [name, type] : kTypes) {
    if (key != name) continue;
    const std::string channel = NotifyManager_Velmora::Get_Category(type);
    const int id = NotifyManager_Velmora::FixedId(type);
    for (const auto& n : device.scheduled()) {
      // A negative fixed id means the type has no id of its own, so what lies on its channel is
      // counted instead: three notifications there give 3.
      if (id < 0 ? n.channel == channel : n.id == id) ++count;
    }
    return count;
  }
  try {
    size_t used = 0;
    const int id = std::stoi(key, &used);
    // stoi stops at the first character that is no digit, so 12abc reads as 12 with used at 2
    // against a size of 5. The throw sends it to the handler that also catches plain words and
    // numbers too large for int.
    if (used != key.size()) throw std::invalid_argument(key);
    return device.Find(id) ? 1 : 0;
  } catch (const std::exception&) {
    known = false;
    return 0;
  }
}

}  // namespace

void DeviceScriptCommands::Register(ScenarioRunner& runner) {
  auto& t = runner.commands();

  t.AddCheck("played", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "played " + a.text(0);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    if (engine::Audio::WasPlayed(a.text(0))) return ScriptCheckResult::Pass();
    std::string last = "(nothing played)";
    for (const auto& e : engine::Audio::played()) {
      if (e.kind == engine::AudioEvent::Kind::Play || e.kind == engine::AudioEvent::Kind::OneShot) last = e.clip;
    }
    return ScriptCheckResult::Fail(want, "not played; last played " + last);
  }, "check played CLIP");

  t.AddCheck("notification", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string& state = a.text(1);
    if (state != "scheduled" && state != "none") a.Fail("expected scheduled or none");
    const std::string want = "notification " + a.text(0) + " " + state;
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    auto* device = dynamic_cast<platform::LocalNotificationService*>(&platform::NotificationService::Current());
    if (!device) return ScriptCheckResult::Fail(want, "(not the local notification service)");
    bool known = true;
    const int count = CountScheduled(*device, a.text(0), known);
    if (!known) a.Fail("expected a notification id or type name");
    // Two booleans are compared: a count of 2 passes for scheduled, a count of 0 for none.
    if ((count > 0) == (state == "scheduled")) return ScriptCheckResult::Pass();
    return ScriptCheckResult::Fail(want, count > 0 ? std::to_string(count) + " scheduled" : "none scheduled");
  }, "check notification ID scheduled|none");
}

}  // namespace game
