/*
 * Puts mails and gifts in front of the player for a script, and checks the mailbox, the mail
 * icons, the gift box and the outbox folder. One command branches on its first word: gifts go
 * through the back end, local and kit mails go straight to UI_Post. The checks read the same
 * places back, turn what they find into a word or a number and compare it with the script's text.
 * Gift delivery needs a player who has logged in, because the server id is the address. A stopped
 * game throws in the command and fails in the checks.
 */
#include "app/teashop/MailScriptCommands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptFailure.h"
#include "game/core/UIManager.h"
#include "game/hall/UI_Hall.h"
#include "game/mainscreen/UI_DisplayMail.h"
#include "game/mainscreen/UI_Mail.h"
#include "game/mainscreen/UI_Post.h"
#include "game/core/Datas.h"
#include "game/core/JsonNode.h"
#include "game/online/GiftBox.h"
#include "platform/BackendService.h"
#include "platform/GameBackend.h"

namespace game {

namespace fs = std::filesystem;
using engine::ScenarioRunner;
using engine::ScriptArgs;
using engine::ScriptCheckResult;

namespace {

// The NAME COUNT pairs from word i on.
void Items(const ScriptArgs& a, size_t i, std::vector<std::string>& names, std::vector<int>& counts) {
  // Callers must make sure there are at least i words, since the subtraction is unsigned. With i
  // at 4, eight words make two pairs, while seven leave a name without its count and are refused.
  if ((a.size() - i) % 2 != 0) a.Fail("expected NAME COUNT pairs");
  for (; i + 1 < a.size(); i += 2) {
    names.push_back(a.text(i));
    // The limits passed to Integer keep the value within an int, so the cast cannot change it.
    // Negative counts are let through.
    counts.push_back(static_cast<int>(a.Integer(i + 1, -2147483647, 2147483647)));
  }
}

// For commands that cannot work without a mailbox: it throws, so callers use the result without a
// null test. The checks ask UI_Post directly, because for them a missing mailbox is a failed
// result.
UI_Post* Mailbox() {
  UI_Post* post = UI_Post::Get();
  if (!post) throw engine::ScriptFailure("mail: the scene has no mailbox");
  return post;
}

// The server id of the player logged in. An empty id means no login yet and is a script error, so
// a gift is not sent without an owner.
std::string Player(const ScriptArgs& a) {
  if (Datas::SERVER_ID().empty()) a.Fail("no player has logged in yet");
  return Datas::SERVER_ID();
}

// Puts a comma between parts and none at the ends: "a" and "b" give "a,b", and an empty list gives
// an empty text. A comma inside a part is not escaped.
std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
  return out;
}

}  // namespace

void MailScriptCommands::Register(ScenarioRunner& runner) {
  runner.commands().AddCommand("mail", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 40);
    const std::string& what = a.text(0);
    if (!r.running()) throw engine::ScriptFailure("mail " + what + ": the game is not running");
    if (what == "gift") {
      // The operators' way: a catalogue item whose record holds the texts in both languages, sent to the
      // player logged in, its instance id the mail's id.
      a.Expect(6, 40);
      std::vector<std::string> names;
      std::vector<int> counts;
      Items(a, 4, names, counts);
      std::vector<std::string> countTexts;
      for (int c : counts) countTexts.push_back(std::to_string(c));
      JsonNode record = JsonNode::Object();
      // Both languages get the same title and content, so the script's text is there whichever of
      // the two is read.
      for (const char* language : {"kor", "jp"}) {
        record.Set(std::string("Title") + language, a.text(2));
        record.Set(std::string("Content") + language, a.text(3));
      }
      // Names and counts travel as two separate lists matched by position, so both must keep the
      // order of the pairs.
      record.Set("Items", Joined(names));
      record.Set("Counts", Joined(countTexts));
      const std::string player = Player(a);
      bool sent = false;
      // The lambda writes to a local by reference and the result is tested right after, so this
      // depends on RunDirect finishing the work before it returns.
      platform::BackendService::Current().RunDirect([&](platform::GameBackend& b) {
        // The catalogue entry has to exist before the gift is sent, because SendGift refers to it
        // by this id. The same word then serves as the instance id, which is what the gift check
        // looks for.
        b.store().PutCatalogItem(platform::GameBackend::kGiftCatalog, {a.text(1), a.text(2), "", record.ToString()});
        sent = b.SendGift(player, a.text(1), a.text(1));
      });
      if (!sent) a.Fail("the back end took no gift " + a.text(1));
    } else if (what == "refuse") {
      a.Expect(2, 2);
      // Without this test any word but "on" would count as "off", since the call below compares
      // with "on" alone.
      if (a.text(1) != "on" && a.text(1) != "off") a.Fail("expected on or off, found '" + a.text(1) + "'");
      platform::BackendService::Current().FailCalls("UnlockContainerInstance", a.text(1) == "on" ? -1 : 0,
                                                    platform::GameBackend::kServiceError);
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
      // Called only for its throw: a scene without a mailbox becomes a script error before the
      // static Open runs.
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
    // The loop does not stop at a match, so if an id appears twice the later entry decides.
    for (const UI_Post::MAILINFO& info : post->m_mailInfoList) {
      if (info.m_id == a.text(0)) found = info.m_isNew ? "new" : "listed";
    }
    // Kit mails are kept apart from the mailbox's list and have no "new" state here. As they are
    // looked at second, an id found in both ends up as "listed".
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
    // The list can hold empty references, so its size is not the number of rows. Only references
    // that still lead to a row are counted.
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
    // A missing hall screen or mail display counts as 0 icons, so "mail-icons 0" passes in a scene
    // that has neither.
    const int shown = hall && hall->m_displayMail ? hall->m_displayMail->ShownCount() : 0;
    const std::string found = std::to_string(shown);
    return found == a.text(0) ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, "mail-icons " + found);
  });

  runner.commands().AddCheck("outbox", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(1, 2);
    const std::string want = "outbox " + a.text(0) + (a.size() > 1 ? " \"" + a.text(1) + "\"" : "");
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    // The mails kept beside the save, the newest last (their names start with the time they were made).
    const fs::path outbox = fs::path(engine::Application::persistentDataPath()) / "outbox";
    std::vector<fs::path> mails;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened gives an empty range instead
    // of an exception. "outbox 0" therefore passes before the folder has been made.
    for (const auto& e : fs::directory_iterator(outbox, ec)) {
      if (e.path().extension() == ".eml") mails.push_back(e.path());
    }
    // Directory order is unspecified, so the sort is what makes back() the newest mail. All paths
    // share one folder, which leaves the file names to decide.
    std::sort(mails.begin(), mails.end());
    // The number must match exactly before the text is looked at. Two mails with "outbox 1" fail
    // even if the newest holds the text.
    if (std::to_string(mails.size()) != a.text(0)) return ScriptCheckResult::Fail(want, "outbox " + std::to_string(mails.size()));
    if (a.size() < 2) return ScriptCheckResult::Pass();
    // Reached when a script asks for 0 mails and a text as well. It keeps back() from being called
    // on an empty vector.
    if (mails.empty()) return ScriptCheckResult::Fail(want, "(no mail)");
    // Read as raw bytes, so the text is searched for in the whole file, headers included, just as
    // it is stored.
    std::ifstream in(mails.back(), std::ios::binary);
    const std::string mail((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failure shows at most the first 300 bytes, enough to recognise the mail without flooding
    // the report.
    return mail.find(a.text(1)) != std::string::npos ? ScriptCheckResult::Pass()
                                                      : ScriptCheckResult::Fail(want, mail.substr(0, 300));
  }, "check outbox N [\"TEXT\"] (the .eml mails beside the save; the newest holds TEXT)");

  runner.commands().AddCheck("gift", [](ScenarioRunner& r, const ScriptArgs& a) {
    a.Expect(2, 2);
    const std::string want = "gift " + a.text(0) + " " + a.text(1);
    if (!r.running()) return ScriptCheckResult::Fail(want, "(the game is not running)");
    if (Datas::SERVER_ID().empty()) return ScriptCheckResult::Fail(want, "(no player has logged in)");
    // Stays "gone" unless the player's inventory lists the instance. A consumed gift can still be
    // listed there, which is why it has a word of its own.
    std::string found = "gone";
    platform::BackendService::Current().RunDirect([&](platform::GameBackend& b) {
      for (const auto& item : b.store().GetInventory(Datas::SERVER_ID(), GiftBox::Holder(), "")) {
        if (item.instanceId == a.text(0)) found = item.consumed ? "consumed" : "held";
      }
    });
    // A consumed gift has left the box too.
    const bool pass = found == a.text(1) || (a.text(1) == "gone" && found == "consumed");
    return pass ? ScriptCheckResult::Pass() : ScriptCheckResult::Fail(want, "gift " + a.text(0) + " " + found);
  });
}

}  // namespace game
