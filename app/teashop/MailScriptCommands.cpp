#include "app/teashop/MailScriptCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/UIManager.h"
#include "game/hall/UI_Hall.h"
#include "game/mainscreen/UI_DisplayMail.h"
#include "game/mainscreen/UI_Mail.h"
#include "game/mainscreen/UI_Post.h"
#include "game/online/ServerManager.h"

namespace game {

using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// The NAME COUNT pairs from word i on.
void Items(const ScriptArgs& a, size_t i, std::vector<std::string>& names, std::vector<int>& counts) {
  if ((a.size() - i) % 2 != 0) a.Fail("expected NAME COUNT pairs");
  for (; i + 1 < a.size(); i += 2) {
    names.push_back(a.text(i));
    counts.push_back(static_cast<int>(a.Integer(i + 1, -2147483647, 2147483647)));
  }
}

UI_Post* Mailbox() {
  UI_Post* post = UI_Post::Get();
  if (!post) throw engine::ScriptFailure("mail: the scene has no mailbox");
  return post;
}

}  // namespace

void MailScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("mail", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 40);
    const std::string& what = a.text(0);
    if (!r.running()) throw engine::ScriptFailure("mail " + what + ": the game is not running");
    if (what == "gift") {
      a.Expect(6, 40);
      ServerManager::GiftMail gift{a.text(1), a.text(2), a.text(3), "", {}, {}, ""};
      Items(a, 4, gift.m_itemNames, gift.m_itemCounts);
      ServerManager::instance()->Add_GiftMail(gift);
    } else if (what == "refuse") {
      a.Expect(2, 2);
      if (a.text(1) != "on" && a.text(1) != "off") a.Fail("expected on or off, found '" + a.text(1) + "'");
      ServerManager::instance()->m_completeFails = a.text(1) == "on";
    } else if (what == "local") {
      a.Expect(6, 40);
      std::vector<std::string> names;
      std::vector<int> counts;
      Items(a, 4, names, counts);
      Mailbox()->Set_LocalMail(a.text(1), a.text(2), a.text(3), names, counts);
    } else if (what == "kit") {
      a.Expect(2, 2);
      UI_Post::Add_Mail_forKit(a.Int(1, 19700101, 99991231));
    } else if (what == "open") {
      a.Expect(1, 1);
      Mailbox();
      UI_Post::Open();
    } else {
      a.Fail("expected gift, refuse, local, kit or open, found '" + what + "'");
    }
  }, "mail gift|refuse|local|kit|open ...");

  runner.commands().AddCheck("mail", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "mail " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    UI_Post* post = UI_Post::Get();
    if (!post) return ScriptCheckResult::Fail(want, "(no mailbox)");
    std::string found = "absent";
    for (const UI_Post::MAILINFO& info : post->m_mailInfoList) {
      if (info.m_id == a.text(0)) found = info.m_isNew ? "new" : "listed";
    }
    for (const UI_Post::MAILINFO& info : UI_Post::Kit_Mails()) {
      if (info.m_id == a.text(0)) found = "listed";
    }
    // A new mail is listed too.
    const bool holds = found == a.text(1) || (a.text(1) == "listed" && found == "new");
    return holds ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, "mail " + a.text(0) + " " + found);
  });

  runner.commands().AddCheck("mail-rows", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "mail-rows " + a.text(0);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    UI_Post* post = UI_Post::Get();
    if (!post) return ScriptCheckResult::Fail(want, "(no mailbox)");
    const auto shown = std::count_if(post->m_mailList.begin(), post->m_mailList.end(),
                                     [](const engine::Ref<UI_Mail>& row) { return static_cast<bool>(row); });
    const std::string found = std::to_string(shown);
    return found == a.text(0) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, "mail-rows " + found);
  });

  runner.commands().AddCheck("mail-icons", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 1);
    const std::string want = "mail-icons " + a.text(0);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    UI_Hall* hall = UIManager::instance()->UI_HALL();
    const int shown = hall && hall->m_displayMail ? hall->m_displayMail->ShownCount() : 0;
    const std::string found = std::to_string(shown);
    return found == a.text(0) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, "mail-icons " + found);
  });

  runner.commands().AddCheck("gift", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "gift " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    ServerManager* server = ServerManager::instance();
    const auto holds = [&a](const std::vector<ServerManager::GiftMail>& gifts) {
      return std::any_of(gifts.begin(), gifts.end(), [&a](const ServerManager::GiftMail& g) { return g.m_id == a.text(0); });
    };
    const std::string found = holds(server->GiftBox()) ? "held" : holds(server->Consumed_Gifts()) ? "consumed" : "gone";
    // A consumed gift has left the box too.
    const bool pass = found == a.text(1) || (a.text(1) == "gone" && found == "consumed");
    return pass ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, "gift " + a.text(0) + " " + found);
  });
}

}  // namespace game
