/*
 * Turns a mail that the back end has already consumed into exactly one local grant, using a saved
 * list of granted ids as the memory. Grant_Once reads that list, grants through MailGrant and
 * writes the id back inside one commit scope. Complete then settles the consumed list against it:
 * recorded gifts are acknowledged, unrecorded ones are granted. The list is read afresh from the
 * save through IdLedger instead of being cached here.
 */
#include "game/mainscreen/MailGiftLedger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/IdLedger.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/online/ServerManager.h"

namespace game {

namespace {

IdLedger Ledger() { return IdLedger(MailGiftLedger::kGrantedKey); }

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::vector<std::string> MailGiftLedger::Ids() { return Ledger().Ids(); }

bool MailGiftLedger::Granted(const std::string& id) { return Ledger().Holds(id); }

void MailGiftLedger::Save(const std::vector<std::string>& ids) { Ledger().Save(ids); }

void MailGiftLedger::Forget(const std::string& id) { Ledger().Forget(id); }

MailGrant::Result MailGiftLedger::Grant_Once(const UI_Post::MAILINFO& info) {
  // Opened before the read and held to the end of the function, so the goods and the id fall
  // inside the same scope.
  SaveManager::OneCommit one;
  std::vector<std::string> ids = Ids();
  if (Holds(ids, info.m_id)) {
    engine::Log::Warning("Mail: gift " + info.m_id + " was granted before; not again");
    return {};
  }
  const MailGrant::Result result = MailGrant::Grant(info);
  // Recorded even when Grant gave nothing, so a mail that cannot be granted is not tried again at
  // each login.
  ids.push_back(info.m_id);
  Save(ids);
  return result;
}

// With a and b recorded and b and c consumed, a is dropped, b is acknowledged, and c is granted
// and recorded. The acknowledgement of c waits for the next call.
void MailGiftLedger::Complete(const std::vector<UI_Post::MAILINFO>& consumed) {
  std::vector<std::string> held;
  for (const UI_Post::MAILINFO& gift : consumed) held.push_back(gift.m_id);
  // The back end forgets a gift only once acknowledged, so an id it no longer holds never comes back.
  std::vector<std::string> ids = Ids();
  const size_t recorded = ids.size();
  std::erase_if(ids, [&held](const std::string& id) { return !Holds(held, id); });
  if (ids.size() != recorded) Save(ids);
  for (const UI_Post::MAILINFO& gift : consumed) {
    if (Holds(ids, gift.m_id)) {
      // The callback owns a copy, since gift refers into the caller's list and the answer may come
      // after that list is gone.
      const std::string id = gift.m_id;
      ServerManager::instance()->Acknowledge_Gift(id, [id](bool forgotten) {
        if (forgotten) Forget(id);
      });
      continue;
    }
    engine::Log::Info("Mail: gift " + gift.m_id + " was taken and never granted; granted now");
    // An id listed twice gets here twice, because ids is the list as read above. Grant_Once reads
    // it again and returns an empty result, which shows no popup.
    const MailGrant::Result result = Grant_Once(gift);
    MailGrant::Show_Reward(result);
  }
  if (consumed.empty()) return;
  // A take a kill cut off never removed its letter from the seen list; taken, it never comes back.
  UI_Post::Forget_Seen(held);
  UIManager::instance()->Refresh();
}

}  // namespace game
